#pragma once
// Emits BSON 1.1 documents with the game's deviations: type 0x11 is a plain
// unsigned 64-bit integer, type 0x13 the 96-bit decimal layout (see
// Decimal), a GUID is binary subtype 0x04 in the platform byte layout.
// Documents are assembled in the caller's byte buffer with their lengths
// patched on close, so the output needs no seeking.
//
// Element names: inside an array the name argument is ignored and the
// decimal index is written. Containers are tracked by identity like the
// JSON writer: re-entering one is InvalidOperationError "Cyclic reference
// detected in object"; nesting deeper than maxDepth is InvalidOperationError.

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "persistence/serialization/ValueFwd.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vellgate::Persistence::Serialization {

class BsonWriter {
public:
    static constexpr int DefaultMaxDepth = 128;

    explicit BsonWriter(std::vector<std::uint8_t>& out, int maxDepth = DefaultMaxDepth);

    // The top-level document.
    void BeginRoot(const void* identity = nullptr);
    void EndRoot();

    void BeginDocument(std::string_view name, const void* identity = nullptr);
    void EndDocument();
    void BeginArray(std::string_view name, const void* identity = nullptr);
    void EndArray();

    void Null(std::string_view name);
    void Bool(std::string_view name, bool value);
    void Int32(std::string_view name, std::int32_t value);
    void Int64(std::string_view name, std::int64_t value);
    void UInt64(std::string_view name, std::uint64_t value);
    void Double(std::string_view name, double value);
    void String(std::string_view name, std::string_view utf8);
    void Binary(std::string_view name, std::uint8_t subType, std::span<const std::uint8_t> bytes);
    void WriteGuid(std::string_view name, const Engine::Guid& value);
    void WriteDateTime(std::string_view name, Engine::DateTime value);
    void WriteDecimal(std::string_view name, const Decimal& value);

    // A tree value as an element (a dictionary as a document, a list as an array).
    void WriteValue(std::string_view name, const Value& value);
    // A tree dictionary as the top-level document; any other kind is
    // NotSupportedError "Unsupported type.".
    void WriteRootValue(const Value& value);

private:
    void Element(std::uint8_t type, std::string_view name);
    void Open(const void* identity, bool isArray);
    void Close();
    void PutInt32(std::int32_t v);
    void PutInt64(std::int64_t v);
    void PutCString(std::string_view s);

    std::vector<std::uint8_t>& _out;
    int _maxDepth;
    struct Level {
        std::size_t start;
        const void* identity;
        std::uint32_t index;
        bool isArray;
    };
    std::vector<Level> _parentStack;
    char _indexName[12] = {};
};

} // namespace Vellgate::Persistence::Serialization
