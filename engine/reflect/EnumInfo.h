#pragma once
// The named values of a registered enumeration, in registration order, and
// reading and writing an enum object as a 64-bit number. Unsigned 64-bit
// values above INT64_MAX are kept as their two's-complement bit pattern.
// An enumeration marked as flags (TypeBuilder::Flags) holds bit values that
// combine; writers then spell a combination as its member names.

#include "engine/reflect/TypeKind.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class EnumInfo {
public:
    struct Entry {
        std::string name;
        std::int64_t value;
    };

    using ReadFn = std::int64_t (*)(const void*);
    using WriteFn = void (*)(void*, std::int64_t);

    EnumInfo(TypeKind underlyingKind, ReadFn read, WriteFn write)
        : _underlyingKind(underlyingKind), _read(read), _write(write) {}

    TypeKind underlyingKind() const noexcept { return _underlyingKind; }
    const std::vector<Entry>& entries() const noexcept { return _entries; }
    // Whether values combine as bit flags; false unless TypeBuilder::Flags said so.
    bool isFlags() const noexcept { return _flags; }
    void setFlags(bool flags) noexcept { _flags = flags; }

    // First entry with the name or value; null when there is none.
    const Entry* FindByName(std::string_view name) const noexcept;
    const Entry* FindByValue(std::int64_t value) const noexcept;

    std::int64_t Read(const void* object) const { return _read(object); }
    void Write(void* object, std::int64_t value) const { _write(object, value); }

    // Used by TypeBuilder::Value; a duplicate name is an ArgumentError.
    void Add(std::string name, std::int64_t value);

private:
    TypeKind _underlyingKind;
    ReadFn _read;
    WriteFn _write;
    std::vector<Entry> _entries;
    bool _flags = false;
};

} // namespace Engine
