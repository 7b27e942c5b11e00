/*
 * Maps each kind to a string literal, so the returned pointer stays valid for the whole run and
 * needs no freeing.
 */
#include "engine/reflect/TypeKind.h"

namespace Engine {

const char* TypeKindName(TypeKind kind) noexcept {
    switch (kind) {
    case TypeKind::Other:
        return "Other";
    case TypeKind::Bool:
        return "Bool";
    case TypeKind::Int8:
        return "Int8";
    case TypeKind::UInt8:
        return "UInt8";
    case TypeKind::Int16:
        return "Int16";
    case TypeKind::UInt16:
        return "UInt16";
    case TypeKind::Int32:
        return "Int32";
    case TypeKind::UInt32:
        return "UInt32";
    case TypeKind::Int64:
        return "Int64";
    case TypeKind::UInt64:
        return "UInt64";
    case TypeKind::Float:
        return "Float";
    case TypeKind::Double:
        return "Double";
    case TypeKind::String:
        return "String";
    case TypeKind::Enum:
        return "Enum";
    case TypeKind::DateTime:
        return "DateTime";
    case TypeKind::TimeSpan:
        return "TimeSpan";
    case TypeKind::Guid:
        return "Guid";
    case TypeKind::Optional:
        return "Optional";
    case TypeKind::Pointer:
        return "Pointer";
    case TypeKind::Sequence:
        return "Sequence";
    case TypeKind::Map:
        return "Map";
    case TypeKind::Set:
        return "Set";
    case TypeKind::Function:
        return "Function";
    case TypeKind::Record:
        return "Record";
    }
    // Reached only by a value outside the enumerators, such as one cast from a stray integer. With
    // no default label in the switch, a compiler can warn when a new kind lacks a case; until one
    // is added, that kind reads as "Other".
    return "Other";
}

} // namespace Engine
