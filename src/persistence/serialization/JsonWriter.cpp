/*
 * Builds JSON text in the caller's string and, when a sink is set, hands it on in blocks. Each
 * open container has a Level on _parentStack whose count decides where commas go: Key counts the
 * members of an object, BeforeValue the elements of an array. Value methods therefore call
 * BeforeValue first, and an object member needs Key before its value. With a sink, a last Flush is
 * needed to deliver the tail.
 */
#include "persistence/serialization/JsonWriter.h"

#include <cmath>
#include <span>

#include "engine/base/Base64.h"
#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/Stream.h"
#include "engine/base/Utf.h"
#include "persistence/serialization/Decimal.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"
#include "persistence/serialization/ConversionHelper.h"

namespace Vellgate::Persistence::Serialization {

namespace {
// A threshold and not a limit: it is checked after a string value or a closed container, so the
// buffer can grow past it in between.
constexpr std::size_t SpillSize = 64 * 1024;
const char HexLower[] = "0123456789abcdef";

void AppendUnitEscape(std::string& out, unsigned unit) {
    const char buf[6] = {'\\', 'u', HexLower[(unit >> 12) & 0xF], HexLower[(unit >> 8) & 0xF], HexLower[(unit >> 4) & 0xF],
                         HexLower[unit & 0xF]};
    out.append(buf, 6);
}
} // namespace

JsonWriter::JsonWriter(std::string& out, bool indent, Engine::Stream* sink, int maxDepth)
    : _out(out), _indent(indent), _sink(sink), _maxDepth(maxDepth) {
    _parentStack.reserve(16);
}

void JsonWriter::NewLine() {
    _out.push_back('\n');
    _out.append(static_cast<std::size_t>(currentIndentation), ' ');
}

void JsonWriter::BeforeValue() {
    if (_parentStack.empty()) return;
    Level& top = _parentStack.back();
    if (!top.isArray) return; // the key placed the separator
    // The count is tested before it is raised, so the first element gets no comma and later ones
    // do.
    if (top.count++ > 0) _out.push_back(',');
    if (_indent) NewLine();
}

void JsonWriter::MaybeSpill() {
    if (_sink != nullptr && _out.size() >= SpillSize) Flush();
}

void JsonWriter::Flush() {
    // Without a sink the buffer itself is the result, so it must not be emptied here.
    if (_sink == nullptr || _out.empty()) return;
    _sink->Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(_out.data()), _out.size()));
    _out.clear();
}

// The separator goes out before the two checks, so the buffer holds partial text when one of them
// throws.
void JsonWriter::Open(char bracket, const void* identity) {
    BeforeValue();
    if (identity != nullptr) {
        // Just the containers still open are compared, so the same object may appear twice side by
        // side. A null identity skips the check.
        for (const Level& l : _parentStack) {
            if (l.identity == identity) throw Engine::InvalidOperationError("Cyclic reference detected in object");
        }
    }
    // The stack does not yet hold the new container: with _maxDepth 2, two levels open and the
    // third throws.
    if (static_cast<int>(_parentStack.size()) >= _maxDepth)
        throw Engine::InvalidOperationError("Object nesting is deeper than the readers accept.");
    _parentStack.push_back(Level{identity, 0, bracket == '['});
    _out.push_back(bracket);
    currentIndentation += 2;
}

void JsonWriter::Close(char bracket) {
    currentIndentation -= 2;
    // The indentation is lowered first so that the bracket lines up with its opening line. An
    // empty container stays on one line as [] or {}.
    if (_parentStack.back().count > 0 && _indent) NewLine();
    _out.push_back(bracket);
    _parentStack.pop_back();
    MaybeSpill();
}

void JsonWriter::BeginObject(const void* identity) { Open('{', identity); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray(const void* identity) { Open('[', identity); }
void JsonWriter::EndArray() { Close(']'); }

// Needs an open object, since back() on an empty stack is undefined. The value that follows adds
// no separator of its own.
void JsonWriter::Key(std::string_view utf8) {
    Level& top = _parentStack.back();
    if (top.count++ > 0) _out.push_back(',');
    if (_indent) NewLine();
    AppendEscaped(_out, utf8);
    _out.push_back(':');
    if (_indent) _out.push_back(' ');
}

void JsonWriter::Null() {
    BeforeValue();
    _out.append("null");
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out.append(value ? "true" : "false");
}

void JsonWriter::Int64(std::int64_t value) {
    BeforeValue();
    Engine::InvariantNumber::AppendInt64(_out, value);
}

void JsonWriter::UInt64(std::uint64_t value) {
    BeforeValue();
    Engine::InvariantNumber::AppendUInt64(_out, value);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    // JSON has no literal for these values, so they are written as quoted strings.
    if (!std::isfinite(value)) {
        AppendEscaped(_out, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    Engine::InvariantNumber::AppendDouble(_out, value);
}

// Separate from Double so that the float is formatted as a float and not widened to double first.
void JsonWriter::Single(float value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        AppendEscaped(_out, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    Engine::InvariantNumber::AppendSingle(_out, value);
}

void JsonWriter::WriteDecimal(const Decimal& value) {
    BeforeValue();
    value.AppendTo(_out);
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendEscaped(_out, utf8);
    MaybeSpill();
}

// Adds the quotes itself and leaves pure ASCII. Bytes from 0x80 up are decoded as UTF-8 and
// escaped by code unit.
void JsonWriter::AppendEscaped(std::string& out, std::string_view s) {
    out.push_back('"');
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        // Plain printable ASCII runs are copied in one go.
        std::size_t j = i;
        while (j < n) {
            const unsigned char c = static_cast<unsigned char>(s[j]);
            if (c < 32 || c > 126 || c == '"' || c == '\\') break;
            ++j;
        }
        if (j != i) {
            out.append(s.data() + i, j - i);
            i = j;
            if (i == n) break;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        // Each continue here belongs to the outer while loop, not to the switch.
        case '\b': out.append("\\b"); ++i; continue;
        case '\t': out.append("\\t"); ++i; continue;
        case '\n': out.append("\\n"); ++i; continue;
        case '\f': out.append("\\f"); ++i; continue;
        case '\r': out.append("\\r"); ++i; continue;
        case '"': out.append("\\\""); ++i; continue;
        case '\\': out.append("\\\\"); ++i; continue;
        default: break;
        }
        if (c < 0x80) {
            AppendUnitEscape(out, c);
            ++i;
            continue;
        }
        // DecodeNext moves i past the bytes it consumed, which is what lets the loop advance on
        // this path.
        const char32_t cp = Engine::Utf::DecodeNext(s, i);
        if (cp >= 0x10000) {
            // Code points above 0xFFFF need a surrogate pair. For U+1F600, v is 0xF600, giving
            // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            const unsigned v = static_cast<unsigned>(cp - 0x10000);
            AppendUnitEscape(out, 0xD800 + (v >> 10));
            AppendUnitEscape(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnitEscape(out, static_cast<unsigned>(cp));
        }
    }
    out.push_back('"');
}

// Lists and dictionaries recurse through the Begin and End methods, so nested trees count towards
// _maxDepth too. Bytes and GUIDs become plain strings, and their kind is lost in the text.
void JsonWriter::WriteValue(const Value& value) {
    switch (value.kind()) {
    case ValueKind::Null: Null(); return;
    case ValueKind::Boolean: Bool(value.asBool()); return;
    case ValueKind::String: String(value.asString()); return;
    case ValueKind::Int32: Int64(value.asInt32()); return;
    case ValueKind::Int64: Int64(value.asInt64()); return;
    case ValueKind::UInt64: UInt64(value.asUInt64()); return;
    case ValueKind::Double: Double(value.asDouble()); return;
    case ValueKind::Decimal: WriteDecimal(value.asDecimal()); return;
    case ValueKind::Bytes: String(Engine::Base64::Encode(value.asBytes())); return;
    case ValueKind::Guid: String(value.asGuid().ToString()); return;
    case ValueKind::DateTime: {
        std::string text;
        ConversionHelper::AppendDateTime(text, value.asDateTime());
        String(text);
        return;
    }
    case ValueKind::List:
        BeginArray();
        for (const Value& v : value.asList()) WriteValue(v);
        EndArray();
        return;
    case ValueKind::Dictionary:
        BeginObject();
        for (const auto& e : value.asDictionary()) {
            Key(e.key);
            WriteValue(e.value);
        }
        EndObject();
        return;
    }
}

} // namespace Vellgate::Persistence::Serialization
