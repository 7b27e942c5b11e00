/*
 * Parses BSON bytes into a Value tree by recursive descent. Document reads a length, then loops
 * over the elements; Element picks a decoder by type byte and calls Document again for nested
 * documents and arrays. Each level passes down the offset its content must not cross, so an inner
 * length cannot reach beyond its parent. The stream overload first gathers one document's bytes
 * and then uses the span overload, while IsBson just probes the frame.
 */
#include "persistence/serialization/BsonReader.h"

#include "engine/base/Errors.h"
#include "engine/base/Guid.h"
#include "engine/base/Stream.h"
#include "engine/base/Utf.h"
#include "persistence/serialization/ConversionHelper.h"
#include "persistence/serialization/Decimal.h"
#include "persistence/serialization/ValueDictionary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace Vellgate::Persistence::Serialization {

namespace {

// One instance serves one parse. It borrows the bytes, so they must outlive it, and the methods
// share _pos, which each read moves forward and which never passes the limit in force.
class Reader {
public:
    Reader(std::span<const std::uint8_t> data, bool ignoreCase, int maxDepth)
        : _data(data), _ignoreCase(ignoreCase), _maxDepth(maxDepth) {}

    // Reads the document at _pos that must end at or before limit.
    Value Document(std::size_t limit, bool isArray) {
        // The root counts as level 1, so with a maxDepth of 128 the 129th level throws. This
        // bounds the recursion.
        if (++_depth > _maxDepth)
            throw Engine::InvalidDataError(fmt::format("BSON nesting is deeper than {} levels.", _maxDepth));
        const std::size_t start = _pos;
        const std::int32_t length = Int32(limit);
        // Four length bytes and a terminator make 5 the smallest document. Ruling out negatives
        // here also makes the cast to size_t below valid.
        if (length < 5) throw Engine::InvalidDataError(fmt::format("Invalid BSON document length {}.", length));
        if (static_cast<std::size_t>(length) > limit - start) {
            if (limit == _data.size()) throw Engine::EndOfStreamError();
            throw Engine::InvalidDataError("BSON document runs past its enclosing document.");
        }
        // Elements must stop before the terminator, so end becomes their limit. A length of 5 at
        // offset 0 gives end 4, which equals _pos after the length, and the loop does not run.
        const std::size_t end = start + static_cast<std::size_t>(length) - 1; // the terminator
        Value result = isArray ? Value::MakeList() : Value::MakeDictionary(_ignoreCase);
        while (_pos < end) {
            const std::uint8_t type = _data[_pos++];
            std::string name = CString(end);
            Value v = Element(type, name, end);
            // Array items keep their byte order whatever their names say. In a dictionary a
            // repeated name is an error rather than an overwrite.
            if (isArray) {
                result.asList().push_back(std::move(v));
            } else if (!result.asDictionary().TryAdd(name, std::move(v))) {
                throw Engine::ArgumentError("An item with the same key has already been added. Key: " + name);
            }
        }
        ++_pos; // terminator, trusted
        --_depth;
        return result;
    }

private:
    // Call before touching n bytes. It compares by subtraction, as _pos + n could wrap; this
    // relies on _pos being at most limit. The error tells input that is cut short from an element
    // that overruns its own document.
    void Need(std::size_t n, std::size_t limit) {
        if (n > limit - _pos) {
            if (limit == _data.size() || n > _data.size() - _pos) throw Engine::EndOfStreamError();
            throw Engine::InvalidDataError("BSON element runs past the end of its document.");
        }
    }
    std::int32_t Int32(std::size_t limit) {
        Need(4, limit);
        std::int32_t v;
        // Copied with memcpy because _pos can fall on any alignment.
        std::memcpy(&v, _data.data() + _pos, 4);
        _pos += 4;
        return v;
    }
    std::int64_t Int64(std::size_t limit) {
        Need(8, limit);
        std::int64_t v;
        std::memcpy(&v, _data.data() + _pos, 8);
        _pos += 8;
        return v;
    }
    static std::string Utf8(const std::uint8_t* p, std::size_t n) {
        std::string s(reinterpret_cast<const char*>(p), n);
        // Valid text is kept as it is; the trip through UTF-16 is made just for ill-formed bytes.
        if (!Engine::Utf::IsValidUtf8(s)) s = Engine::Utf::ToUtf8(Engine::Utf::ToUtf16(s));
        return s;
    }
    std::string CString(std::size_t limit) {
        const std::uint8_t* begin = _data.data() + _pos;
        const std::uint8_t* stop = _data.data() + limit;
        const std::uint8_t* zero = std::find(begin, stop, std::uint8_t{0});
        // The search stops at limit, so the document's own terminator cannot serve as the end of a
        // name.
        if (zero == stop) throw Engine::InvalidDataError("BSON name runs past the end of its document.");
        _pos += static_cast<std::size_t>(zero - begin) + 1;
        return Utf8(begin, static_cast<std::size_t>(zero - begin));
    }
    std::string String(std::size_t limit) {
        // The stored length counts the closing zero: "hi" has length 3, yields 2 bytes and moves
        // _pos by 3. A length of 0 is therefore invalid.
        const std::int32_t length = Int32(limit);
        if (length < 1) throw Engine::InvalidDataError(fmt::format("Invalid BSON string length {}.", length));
        Need(static_cast<std::size_t>(length), limit);
        std::string s = Utf8(_data.data() + _pos, static_cast<std::size_t>(length) - 1);
        _pos += static_cast<std::size_t>(length);
        return s;
    }

    Value Element(std::uint8_t type, const std::string& name, std::size_t limit) {
        switch (type) {
        case 0x01:
            return Value(std::bit_cast<double>(Int64(limit)));
        case 0x02:
        case 0x0D:
        case 0x0E:
            return Value(String(limit));
        case 0x03:
            return Document(limit, false);
        case 0x04:
            return Document(limit, true);
        case 0x05: {
            const std::int32_t n = Int32(limit);
            if (n < 0) throw Engine::InvalidDataError(fmt::format("Invalid BSON binary length {}.", n));
            // The length leaves out the subtype byte, hence the extra 1. Adding after the cast to
            // size_t avoids int overflow at the largest n.
            Need(1 + static_cast<std::size_t>(n), limit);
            const std::uint8_t subType = _data[_pos++];
            const std::uint8_t* p = _data.data() + _pos;
            _pos += static_cast<std::size_t>(n);
            if (subType == 0x04) {
                if (n != 16)
                    throw Engine::InvalidDataError(fmt::format("Invalid BSON GUID length {} for {}.", n, name));
                return Value(Engine::Guid(std::span<const std::uint8_t>(p, 16)));
            }
            // The subtype is not kept for other binaries, so they come back as plain bytes.
            return Value(Value::Bytes(p, p + n));
        }
        case 0x06:
        case 0x0A:
            return Value();
        case 0x07: {
            Need(12, limit);
            const std::uint8_t* p = _data.data() + _pos;
            _pos += 12;
            return Value(Value::Bytes(p, p + 12));
        }
        case 0x08: {
            Need(1, limit);
            return Value(_data[_pos++] != 0);
        }
        case 0x09:
            return Value(ConversionHelper::FromBsonMilliseconds(Int64(limit)));
        case 0x0B: {
            // Two statements fix the order of the reads: the pattern comes first in the data.
            std::string pattern = CString(limit);
            std::string options = CString(limit);
            return Value("/" + pattern + "/" + options);
        }
        case 0x10:
            return Value(Int32(limit));
        case 0x11:
            return Value(static_cast<std::uint64_t>(Int64(limit)));
        case 0x12:
            return Value(Int64(limit));
        case 0x13: {
            // Read into locals one by one, since C++ does not fix the order in which function
            // arguments are evaluated. The order matches BsonWriter::WriteDecimal.
            const auto lo = static_cast<std::uint32_t>(Int32(limit));
            const auto mid = static_cast<std::uint32_t>(Int32(limit));
            const auto hi = static_cast<std::uint32_t>(Int32(limit));
            const auto flags = static_cast<std::uint32_t>(Int32(limit));
            try {
                return Value(Decimal(lo, mid, hi, flags));
            } catch (const Engine::ArgumentError&) {
                throw Engine::InvalidDataError(fmt::format("Invalid BSON decimal for {}.", name),
                                               std::current_exception());
            }
        }
        default:
            throw Engine::InvalidDataError(fmt::format("Unknown BSON type for {}: {}", name, static_cast<int>(type)));
        }
    }

    std::span<const std::uint8_t> _data;
    std::size_t _pos = 0;
    bool _ignoreCase;
    int _maxDepth;
    int _depth = 0;
};

} // namespace

Value BsonReader::ReadDocument(std::span<const std::uint8_t> data, bool ignoreCase, std::size_t* consumed,
                               int maxDepth) {
    Reader reader(data, ignoreCase, maxDepth);
    Value v = reader.Document(data.size(), false);
    // Set after a successful parse, which has already proved that the 4 length bytes exist. Bytes
    // beyond the document are allowed, and consumed lets the caller find them.
    if (consumed != nullptr) {
        std::int32_t length;
        std::memcpy(&length, data.data(), 4);
        *consumed = static_cast<std::size_t>(length);
    }
    return v;
}

Value BsonReader::ReadDocument(Engine::Stream& stream, bool ignoreCase, int maxDepth) {
    // The length bytes stay at the front of the buffer, because the span overload reads them
    // again.
    std::vector<std::uint8_t> bytes(4);
    stream.ReadExactly(bytes);
    std::int32_t length;
    std::memcpy(&length, bytes.data(), 4);
    if (length < 5) throw Engine::InvalidDataError(fmt::format("Invalid BSON document length {}.", length));
    if (stream.canSeek() && length - 4 > stream.length() - stream.position()) throw Engine::EndOfStreamError();
    // Grow with what actually arrives, so a huge declared length on a short
    // stream cannot make us allocate it.
    std::size_t have = 4;
    // The buffer about doubles each round. For a length of 10000 the reads after the first 4 bytes
    // are 4096, 4100 and 1800.
    while (have < static_cast<std::size_t>(length)) {
        const std::size_t chunk =
            std::min<std::size_t>(static_cast<std::size_t>(length) - have, std::max<std::size_t>(have, 4096));
        bytes.resize(have + chunk);
        stream.ReadExactly(std::span<std::uint8_t>(bytes.data() + have, chunk));
        have += chunk;
    }
    return ReadDocument(bytes, ignoreCase, nullptr, maxDepth);
}

bool BsonReader::IsBson(Engine::Stream& stream) {
    if (!stream.canSeek()) throw Engine::ArgumentError("Stream must be seekable", "inputStream");
    const std::int64_t start = stream.position();
    bool result = false;
    try {
        const std::int64_t remaining = stream.length() - start;
        if (remaining >= 5) {
            std::uint8_t b[4];
            stream.ReadExactly(b);
            std::int32_t length;
            std::memcpy(&length, b, 4);
            if (length >= 5 && length <= remaining) {
                // The last byte sits at start + length - 1: a 5-byte document at 100 ends at 104.
                stream.setPosition(start + length - 1);
                result = stream.ReadByte() == 0;
            }
        }
    } catch (...) {
        result = false;
    }
    try {
        stream.setPosition(start);
    } catch (...) {
    }
    return result;
}

} // namespace Vellgate::Persistence::Serialization
