#pragma once
// What a registered type is, as far as the serializer, the content loader
// and the debug menu care. Derived from the C++ type when it is first seen.

#include <cstdint>

namespace Engine {

enum class TypeKind : std::uint8_t {
    Other, // anything without a storage form (interfaces, services)
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,   // std::string
    Enum,     // see TypeInfo::enumInfo()
    DateTime, // Engine::DateTime
    TimeSpan, // Engine::TimeSpan
    Guid,     // Engine::Guid
    Optional, // std::optional<T>; see TypeInfo::optional()
    Pointer,  // std::shared_ptr<T> or T*; see TypeInfo::pointer()
    Sequence, // std::vector<T>; see TypeInfo::sequence()
    Map,      // std::map<K, V> or Engine::OrderedMap<K, V>; see TypeInfo::map()
    Set,      // std::set<T> or Engine::OrderedSet<T>; see TypeInfo::set()
    Function, // Engine::Provider<T> and other std::function types
    Record,   // a class or struct with registered fields
};

// "Int32", "Record", ...: for messages.
const char* TypeKindName(TypeKind kind) noexcept;

} // namespace Engine
