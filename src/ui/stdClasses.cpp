/*
 * Holds one replaceable pointer query for the whole process, in a function-local static that is
 * ready at its first use.
 */
#include "ui/stdClasses.h"

namespace qx {
namespace {
std::function<bool()>& PointerQuery() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

bool stdClasses::IsPointerOverUIObject() {
    auto& query = PointerQuery();
    return query ? query() : false;
}

void stdClasses::SetPointerOverUIQuery(std::function<bool()> query) {
    PointerQuery() = std::move(query);
}

}  // namespace qx
