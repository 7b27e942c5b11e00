/*
 * Looks entries up by linear scan in registration order. Names are unique but values may repeat:
 * with A = 1 and then B = 1, FindByValue(1) gives A.
 */
#include "engine/reflect/EnumInfo.h"

#include "engine/base/Errors.h"

namespace Engine {

const EnumInfo::Entry* EnumInfo::FindByName(std::string_view name) const noexcept {
    for (const Entry& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

const EnumInfo::Entry* EnumInfo::FindByValue(std::int64_t value) const noexcept {
    for (const Entry& e : _entries)
        if (e.value == value) return &e;
    return nullptr;
}

void EnumInfo::Add(std::string name, std::int64_t value) {
    if (FindByName(name)) throw ArgumentError("Enum value " + name + " already registered.", "name");
    // Growing the vector may move the entries, so pointers obtained earlier from the Find methods
    // must not be kept across this call.
    _entries.push_back(Entry{std::move(name), value});
}

} // namespace Engine
