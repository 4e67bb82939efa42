/*
 * Hands out built-in pictures as path-only records, without loading pixels, after asking one
 * shared, replaceable query whether the path exists.
 */
#include "data/Picture.h"

namespace qx {

namespace {

BuiltInPictures::ExistsQuery& existsQuery() {
    static BuiltInPictures::ExistsQuery query;
    return query;
}

}  // namespace

PictureRef BuiltInPictures::Get(const std::string& resourcePath) {
    auto& query = existsQuery();
    // An empty path gives null even while no query is installed.
    if (resourcePath.empty() || (query && !query(resourcePath))) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->resourcePath = resourcePath;
    return picture;
}

void BuiltInPictures::SetExistsQuery(ExistsQuery query) {
    existsQuery() = std::move(query);
}

}  // namespace qx
