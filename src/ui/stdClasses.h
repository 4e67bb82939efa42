#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace qx {

class stdClasses {
public:
    // Whether the current pointer lies over any user-interface element. The UI
    // layer installs the query once its raycast exists; until then: false.
    static bool IsPointerOverUIObject();
    static void SetPointerOverUIQuery(std::function<bool()> query);

    // The elements' text forms joined with ","; a missing element adds nothing.
    template <class List>
    static std::string ListToStr(const List& list) {
        std::ostringstream out;
        bool first = true;
        for (const auto& element : list) {
            if (!first) out << ',';
            first = false;
            Append(out, element);
        }
        return out.str();
    }

private:
    template <class T>
    static void Append(std::ostringstream& out, const T& v) { out << v; }
    template <class T>
    static void Append(std::ostringstream& out, const std::optional<T>& v) {
        if (v) out << *v;
    }
};

}  // namespace qx
