#pragma once
// Groups of obstacles and spawners in a chunk, as bit flags; the level
// demolishes or clears whole groups at once. 0 is in no group. Stored by
// name.

#include <cstdint>

namespace Vellgate::Interactables {

enum class ObjectGroup : std::int32_t {
    None = 0,
    First = 1,
    Second = 2,
    Third = 4,
    Fourth = 8,
    Fifth = 16,
};

constexpr ObjectGroup operator|(ObjectGroup a, ObjectGroup b) {
    return static_cast<ObjectGroup>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Whether the two share at least one group.
constexpr bool SharesGroup(ObjectGroup a, ObjectGroup b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

template <class Builder>
void ReflectObjectGroup(Builder& t) {
    t.Name("ObjectGroup")
        .Flags()
        .Value("None", ObjectGroup::None)
        .Value("First", ObjectGroup::First)
        .Value("Second", ObjectGroup::Second)
        .Value("Third", ObjectGroup::Third)
        .Value("Fourth", ObjectGroup::Fourth)
        .Value("Fifth", ObjectGroup::Fifth);
}

} // namespace Vellgate::Interactables
