#pragma once
// A dense number per C++ type, handed out on first use. The registry and the
// container index their tables with it, so a lookup by C++ type is an array
// index instead of a hash of the type's mangled name. Numbers are
// process-wide and never reused; they say nothing about the type itself.

#include <cstdint>

namespace Engine {

using TypeId = std::uint32_t;

// The next unused number; thread-safe.
TypeId NextTypeId() noexcept;

// The number of T exactly as spelled (no decay): callers strip references and
// cv-qualifiers first where they mean the same type.
template <class T>
TypeId TypeIdOf() noexcept {
    static const TypeId id = NextTypeId();
    return id;
}

} // namespace Engine
