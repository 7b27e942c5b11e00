/*
 * Finds a default by scanning in declaration order, so the first of two equal names wins.
 */
#include "engine/reflect/Defaults.h"

namespace Engine {

const std::any* Defaults::Find(std::string_view name) const noexcept {
    for (const auto& [key, value] : _values)
        if (key == name) return &value;
    return nullptr;
}

} // namespace Engine
