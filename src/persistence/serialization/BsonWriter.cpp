/*
 * Appends BSON to a caller's byte vector in one forward pass. Opening a document or array reserves
 * its length and pushes a level; closing it adds the terminator, pops the level and fills the
 * length in. Each Begin call therefore needs its matching End, innermost first, and values go
 * between BeginRoot and EndRoot. WriteValue walks a Value tree through these same calls. If a call
 * throws, bytes already appended stay in the vector.
 */
#include "persistence/serialization/BsonWriter.h"

#include "engine/base/Errors.h"
#include "persistence/serialization/ConversionHelper.h"
#include "persistence/serialization/Decimal.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

#include <bit>
#include <cstring>
#include <string>

namespace Vellgate::Persistence::Serialization {

// PutInt32 and PutInt64 copy the host's bytes straight to the output, which is correct BSON on
// such a host alone.
static_assert(std::endian::native == std::endian::little, "BSON output assumes a little-endian host");

BsonWriter::BsonWriter(std::vector<std::uint8_t>& out, int maxDepth) : _out(out), _maxDepth(maxDepth) {
    _parentStack.reserve(16);
}

void BsonWriter::PutInt32(std::int32_t v) {
    std::uint8_t b[4];
    std::memcpy(b, &v, 4);
    _out.insert(_out.end(), b, b + 4);
}

void BsonWriter::PutInt64(std::int64_t v) {
    std::uint8_t b[8];
    std::memcpy(b, &v, 8);
    _out.insert(_out.end(), b, b + 8);
}

void BsonWriter::PutCString(std::string_view s) {
    // A zero byte would end the name early and shift every following byte.
    if (s.find('\0') != std::string_view::npos)
        throw Engine::ArgumentError("BSON element names cannot contain a zero byte.", "name");
    _out.insert(_out.end(), s.begin(), s.end());
    _out.push_back(0);
}

// Writes the type byte and name that precede a value. It looks at the innermost open level, so it
// must run before Open pushes the new one.
void BsonWriter::Element(std::uint8_t type, std::string_view name) {
    _out.push_back(type);
    if (!_parentStack.empty() && _parentStack.back().isArray) {
        // Array elements are named by their index.
        std::uint32_t i = _parentStack.back().index++;
        char* end = _indexName + sizeof(_indexName);
        char* p = end;
        // Digits are written backwards from the buffer's end: index 12 stores '2', then '1'. The
        // do loop makes index 0 come out as "0" instead of an empty name.
        do {
            *--p = static_cast<char>('0' + i % 10);
            i /= 10;
        } while (i != 0);
        PutCString(std::string_view(p, static_cast<std::size_t>(end - p)));
        return;
    }
    PutCString(name);
}

// Identity is compared with the open ancestors alone, so one object may appear twice side by side
// but not inside itself. A null identity skips the test.
void BsonWriter::Open(const void* identity, bool isArray) {
    if (identity != nullptr) {
        for (const Level& l : _parentStack) {
            if (l.identity == identity) throw Engine::InvalidOperationError("Cyclic reference detected in object");
        }
    }
    // Tested before the push, so exactly _maxDepth levels can be open, the root included;
    // BsonReader counts in the same way.
    if (static_cast<int>(_parentStack.size()) >= _maxDepth)
        throw Engine::InvalidOperationError("Object nesting is deeper than the readers accept.");
    // Stores an offset, not a pointer, since _out may reallocate as it grows. It also lets a
    // document start after bytes already in the vector.
    _parentStack.push_back(Level{_out.size(), identity, 0, isArray});
    PutInt32(0);
}

void BsonWriter::Close() {
    _out.push_back(0);
    const Level level = _parentStack.back();
    _parentStack.pop_back();
    // The length covers its own 4 bytes and the terminator. An empty root is 4 reserved bytes plus
    // a zero, so 5 is written at its start.
    const std::int32_t length = static_cast<std::int32_t>(_out.size() - level.start);
    std::memcpy(_out.data() + level.start, &length, 4);
}

// The root has neither type byte nor name, so Element is not called.
void BsonWriter::BeginRoot(const void* identity) { Open(identity, false); }
void BsonWriter::EndRoot() { Close(); }

void BsonWriter::BeginDocument(std::string_view name, const void* identity) {
    Element(0x03, name);
    Open(identity, false);
}
void BsonWriter::EndDocument() { Close(); }

void BsonWriter::BeginArray(std::string_view name, const void* identity) {
    Element(0x04, name);
    Open(identity, true);
}
void BsonWriter::EndArray() { Close(); }

void BsonWriter::Null(std::string_view name) { Element(0x0A, name); }

void BsonWriter::Bool(std::string_view name, bool value) {
    Element(0x08, name);
    _out.push_back(value ? 1 : 0);
}

void BsonWriter::Int32(std::string_view name, std::int32_t value) {
    Element(0x10, name);
    PutInt32(value);
}

void BsonWriter::Int64(std::string_view name, std::int64_t value) {
    Element(0x12, name);
    PutInt64(value);
}

void BsonWriter::UInt64(std::string_view name, std::uint64_t value) {
    Element(0x11, name);
    // The cast keeps the bit pattern, and the reader casts back, so values above the signed range
    // survive.
    PutInt64(static_cast<std::int64_t>(value));
}

void BsonWriter::Double(std::string_view name, double value) {
    Element(0x01, name);
    PutInt64(std::bit_cast<std::int64_t>(value));
}

void BsonWriter::String(std::string_view name, std::string_view utf8) {
    Element(0x02, name);
    // Counts the closing zero: "hi" is stored with length 3. Given this length, a value may
    // contain zero bytes, which a name may not.
    PutInt32(static_cast<std::int32_t>(utf8.size() + 1));
    _out.insert(_out.end(), utf8.begin(), utf8.end());
    _out.push_back(0);
}

void BsonWriter::Binary(std::string_view name, std::uint8_t subType, std::span<const std::uint8_t> bytes) {
    Element(0x05, name);
    // The length covers the payload without the subtype byte that follows it.
    PutInt32(static_cast<std::int32_t>(bytes.size()));
    _out.push_back(subType);
    _out.insert(_out.end(), bytes.begin(), bytes.end());
}

void BsonWriter::WriteGuid(std::string_view name, const Engine::Guid& value) {
    const auto bytes = value.ToByteArray();
    // The reader turns subtype 0x04 back into a Guid, while the 0x00 used for plain bytes stays
    // Bytes.
    Binary(name, 0x04, bytes);
}

void BsonWriter::WriteDateTime(std::string_view name, Engine::DateTime value) {
    Element(0x09, name);
    PutInt64(ConversionHelper::ToBsonMilliseconds(value));
}

void BsonWriter::WriteDecimal(std::string_view name, const Decimal& value) {
    Element(0x13, name);
    PutInt32(static_cast<std::int32_t>(value.lo()));
    PutInt32(static_cast<std::int32_t>(value.mid()));
    PutInt32(static_cast<std::int32_t>(value.hi()));
    PutInt32(static_cast<std::int32_t>(value.flags()));
}

// Recurses for lists and dictionaries, so Open's depth limit also bounds this recursion.
void BsonWriter::WriteValue(std::string_view name, const Value& value) {
    switch (value.kind()) {
    case ValueKind::Null:
        Null(name);
        return;
    case ValueKind::Boolean:
        Bool(name, value.asBool());
        return;
    case ValueKind::String:
        String(name, value.asString());
        return;
    case ValueKind::Int32:
        Int32(name, value.asInt32());
        return;
    case ValueKind::Int64:
        Int64(name, value.asInt64());
        return;
    case ValueKind::UInt64:
        UInt64(name, value.asUInt64());
        return;
    case ValueKind::Double:
        Double(name, value.asDouble());
        return;
    case ValueKind::Decimal:
        WriteDecimal(name, value.asDecimal());
        return;
    case ValueKind::Bytes:
        Binary(name, 0x00, value.asBytes());
        return;
    case ValueKind::Guid:
        WriteGuid(name, value.asGuid());
        return;
    case ValueKind::DateTime:
        WriteDateTime(name, value.asDateTime());
        return;
    case ValueKind::List:
        BeginArray(name);
        // The name is left empty because Element uses the index inside an array.
        for (const Value& v : value.asList())
            WriteValue({}, v);
        EndArray();
        return;
    case ValueKind::Dictionary:
        BeginDocument(name);
        for (const auto& e : value.asDictionary())
            WriteValue(e.key, e.value);
        EndDocument();
        return;
    }
}

void BsonWriter::WriteRootValue(const Value& value) {
    // Checked before anything is written, so a scalar or list root leaves the output untouched.
    if (!value.isDictionary()) throw Engine::NotSupportedError("Unsupported type.");
    BeginRoot();
    for (const auto& e : value.asDictionary())
        WriteValue(e.key, e.value);
    EndRoot();
}

} // namespace Vellgate::Persistence::Serialization
