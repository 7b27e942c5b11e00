/*
 * Writes JSON as a sequence of calls: a Begin and End pair around each container, Key before each
 * member's value, and one call per value; WriteValue walks a whole tree through these same calls.
 * The stack of open levels counts the items in each, which tells whether a comma is due. In an
 * object Key places the separator, in an array the value does. Text collects in _out; with a sink
 * it is passed on once a string or closing bracket finds SpillSize reached, and Flush has to send
 * the remainder.
 */
#include "engine/json/JsonWriter.h"

#include "engine/base/Base64.h"
#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/Stream.h"
#include "engine/base/Utf.h"
#include "engine/json/Decimal.h"
#include "engine/json/StoredDateTime.h"
#include "engine/json/Value.h"
#include "engine/json/ValueDictionary.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>

namespace Engine::Json {

namespace {
constexpr std::size_t SpillSize = 64 * 1024;
const char HexLower[] = "0123456789abcdef";

// A line feed followed by enough spaces for every level up to the default
// depth: a line break is then one append instead of a push and a fill.
constexpr std::size_t IndentRunSpaces = 2 * JsonWriter::DefaultMaxDepth;
constexpr std::array<char, IndentRunSpaces + 1> MakeIndentRun() {
    std::array<char, IndentRunSpaces + 1> run{};
    run[0] = '\n';
    for (std::size_t i = 1; i < run.size(); ++i)
        run[i] = ' ';
    return run;
}
constexpr std::array<char, IndentRunSpaces + 1> IndentRun = MakeIndentRun();

// Bytes copied as they are: printable ASCII other than '"' and '\\'.
constexpr std::array<bool, 256> MakePlain() {
    std::array<bool, 256> t{};
    for (unsigned c = 32; c <= 126; ++c)
        t[c] = c != '"' && c != '\\';
    return t;
}
constexpr std::array<bool, 256> Plain = MakePlain();

// Each token is composed with its separator and line break in a buffer on
// the stack and appended to the text in one go; string appends, not the
// bytes, are what writing costs. Text longer than the buffer, or needing
// escapes, takes the general path.
constexpr std::size_t LocalSize = 1024;
// The text must leave room for the deepest line break and for the comma, line feed, two quotes,
// colon and space around it. Those are six bytes, within the eight set aside.
constexpr std::size_t LocalPayload = LocalSize - IndentRunSpaces - 8;

// Copies a few bytes with fixed-size (overlapping) moves the compiler keeps
// inline; a library call per token would cost more than the bytes.
inline void CopySmall(char* dst, const char* src, std::size_t n) {
    // The tail is copied as a full block that ends at the last byte and may overlap the one
    // before. For n = 20 that is bytes 0 to 15, then 4 to 19; for n = 11 it is 0 to 7, then 3 to
    // 10. Nothing outside the n bytes is touched.
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16)
            std::memcpy(dst + i, src + i, 16);
        if (i != n) std::memcpy(dst + n - 16, src + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = src[i];
    }
}

bool AllPlain(std::string_view s) {
    for (const char c : s)
        if (!Plain[static_cast<unsigned char>(c)]) return false;
    return true;
}

char* PutQuoted(char* p, std::string_view s) {
    *p++ = '"';
    CopySmall(p, s.data(), s.size());
    p += s.size();
    *p++ = '"';
    return p;
}

// Writes exactly four hex digits, so the unit must fit in 16 bits; larger code points are split
// into surrogates by the caller.
void AppendUnitEscape(std::string& out, unsigned unit) {
    const char buf[6] = {'\\',
                         'u',
                         HexLower[(unit >> 12) & 0xF],
                         HexLower[(unit >> 8) & 0xF],
                         HexLower[(unit >> 4) & 0xF],
                         HexLower[unit & 0xF]};
    out.append(buf, 6);
}
} // namespace

JsonWriter::JsonWriter(std::string& out, bool indent, Engine::Stream* sink, int maxDepth)
    : _out(out), _indent(indent), _sink(sink), _maxDepth(maxDepth) {
    _parentStack.reserve(16);
}

void JsonWriter::NewLine() {
    const auto spaces = static_cast<std::size_t>(currentIndentation);
    // Depths beyond the prepared run are possible when the writer is given a larger maxDepth, and
    // then the spaces are filled in one by one.
    if (spaces <= IndentRunSpaces) {
        _out.append(IndentRun.data(), spaces + 1);
        return;
    }
    _out.push_back('\n');
    _out.append(spaces, ' ');
}

// Does not check the depth itself: more than IndentRunSpaces would read past the run. It is
// therefore used only where Composable() has been tested first.
char* JsonWriter::PutNewLine(char* p) const {
    const auto spaces = static_cast<std::size_t>(currentIndentation);
    CopySmall(p, IndentRun.data(), spaces + 1);
    return p + spaces + 1;
}

char* JsonWriter::PutSeparator(char* p, bool forKey) {
    if (_parentStack.empty()) return p;
    Level& top = _parentStack.back();
    if (!forKey && !top.isArray) return p; // the key placed the separator
    // The count goes up as a side effect, so this or BeforeValue must run exactly once per item. A
    // second call would add a comma, a missed one would lose the next.
    if (top.count++ > 0) *p++ = ',';
    if (_indent) p = PutNewLine(p);
    return p;
}

// The same rule as PutSeparator for a value, written straight to _out. The two must stay in step,
// since which one runs depends on the token.
void JsonWriter::BeforeValue() {
    if (_parentStack.empty()) return;
    Level& top = _parentStack.back();
    if (!top.isArray) return; // the key placed the separator
    if (top.count++ > 0) _out.push_back(',');
    if (_indent) NewLine();
}

// Called after strings and closing brackets only, so keys, numbers and words in between can carry
// _out past SpillSize.
void JsonWriter::MaybeSpill() {
    if (_sink != nullptr && _out.size() >= SpillSize) Flush();
}

void JsonWriter::Flush() {
    if (_sink == nullptr || _out.empty()) return;
    _sink->Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(_out.data()), _out.size()));
    // Cleared after the write, so text is still in _out if the sink throws.
    _out.clear();
}

void JsonWriter::Open(char bracket, const void* identity) {
    if (identity != nullptr) {
        // Compares with the open levels only: an object met inside itself is refused, while the
        // same object may appear twice side by side. A null identity skips the test.
        for (const Level& l : _parentStack) {
            if (l.identity == identity) throw Engine::InvalidOperationError("Cyclic reference detected in object");
        }
    }
    // Tested before anything is written, so a refused container leaves no bracket behind. With a
    // maxDepth of 2 the third nested one throws.
    if (static_cast<int>(_parentStack.size()) >= _maxDepth)
        throw Engine::InvalidOperationError("Object nesting is deeper than the readers accept.");
    if (Composable()) {
        char buf[LocalSize];
        char* p = PutSeparator(buf, false);
        *p++ = bracket;
        _out.append(buf, static_cast<std::size_t>(p - buf));
    } else {
        BeforeValue();
        _out.push_back(bracket);
    }
    // Pushed after the separator, which belongs to the parent and has to use the parent's count
    // and indentation.
    _parentStack.push_back(Level{identity, 0, bracket == '['});
    currentIndentation += 2;
}

void JsonWriter::Close(char bracket) {
    // Lowered first, so that the closing bracket lines up with the line of its opener. A level
    // must be open, and the bracket has to match it; neither is checked here.
    currentIndentation -= 2;
    // An empty container gets no line break and comes out as {} or [].
    if (_parentStack.back().count > 0 && _indent) {
        if (Composable()) {
            char buf[LocalSize];
            char* p = PutNewLine(buf);
            *p++ = bracket;
            _out.append(buf, static_cast<std::size_t>(p - buf));
        } else {
            NewLine();
            _out.push_back(bracket);
        }
    } else {
        _out.push_back(bracket);
    }
    _parentStack.pop_back();
    MaybeSpill();
}

void JsonWriter::BeginObject(const void* identity) { Open('{', identity); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray(const void* identity) { Open('[', identity); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view utf8) {
    if (Composable() && utf8.size() <= LocalPayload && AllPlain(utf8)) {
        char buf[LocalSize];
        char* p = PutQuoted(PutSeparator(buf, true), utf8);
        *p++ = ':';
        if (_indent) *p++ = ' ';
        _out.append(buf, static_cast<std::size_t>(p - buf));
        return;
    }
    // The composed path has not touched the count when control arrives here, so it still goes up
    // once per key. An object must be open.
    Level& top = _parentStack.back();
    if (top.count++ > 0) _out.push_back(',');
    if (_indent) NewLine();
    AppendEscaped(_out, utf8);
    if (_indent) _out.append(": ", 2);
    else _out.push_back(':');
}

// Checks neither length nor characters, so it is only for short words that need no escaping, such
// as literals and integers.
void JsonWriter::AppendWord(std::string_view word) {
    if (!Composable()) {
        BeforeValue();
        _out.append(word);
        return;
    }
    char buf[LocalSize];
    char* p = PutSeparator(buf, false);
    CopySmall(p, word.data(), word.size());
    p += word.size();
    _out.append(buf, static_cast<std::size_t>(p - buf));
}

void JsonWriter::Null() { AppendWord("null"); }

void JsonWriter::Bool(bool value) { AppendWord(value ? "true" : "false"); }

void JsonWriter::Int64(std::int64_t value) {
    // The longest 64-bit values, signed or not, take 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    AppendWord(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

void JsonWriter::UInt64(std::uint64_t value) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    AppendWord(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

void JsonWriter::Double(double value) {
    BeforeValue();
    // JSON has no number for these, so they are written as quoted words, and JsonParser reads them
    // back as strings.
    if (!std::isfinite(value)) {
        AppendEscaped(_out, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    Engine::InvariantNumber::AppendDouble(_out, value);
}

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
    if (Composable() && utf8.size() <= LocalPayload && AllPlain(utf8)) {
        char buf[LocalSize];
        char* p = PutQuoted(PutSeparator(buf, false), utf8);
        _out.append(buf, static_cast<std::size_t>(p - buf));
    } else {
        BeforeValue();
        AppendEscaped(_out, utf8);
    }
    MaybeSpill();
}

// The result is pure ASCII: everything outside the printable range, 0x7F included, becomes an
// escape. The quotes are added here too, so callers pass the bare text.
void JsonWriter::AppendEscaped(std::string& out, std::string_view s) {
    out.push_back('"');
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        // Plain printable ASCII runs are copied in one go.
        std::size_t j = i;
        while (j < n && Plain[static_cast<unsigned char>(s[j])])
            ++j;
        if (j != i) {
            out.append(s.data() + i, j - i);
            i = j;
            if (i == n) break;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '\b':
            out.append("\\b");
            ++i;
            continue;
        case '\t':
            out.append("\\t");
            ++i;
            continue;
        case '\n':
            out.append("\\n");
            ++i;
            continue;
        case '\f':
            out.append("\\f");
            ++i;
            continue;
        case '\r':
            out.append("\\r");
            ++i;
            continue;
        case '"':
            out.append("\\\"");
            ++i;
            continue;
        case '\\':
            out.append("\\\\");
            ++i;
            continue;
        default:
            break;
        }
        if (c < 0x80) {
            AppendUnitEscape(out, c);
            ++i;
            continue;
        }
        // This branch does not step i itself; DecodeNext moves it behind the character.
        const char32_t cp = Engine::Utf::DecodeNext(s, i);
        if (cp >= 0x10000) {
            // Splits the code point into two units of ten bits each. For U+1F600, v is 0xF600,
            // which gives d83d and de00, the pair that the parser's AppendUnit joins again.
            const unsigned v = static_cast<unsigned>(cp - 0x10000);
            AppendUnitEscape(out, 0xD800 + (v >> 10));
            AppendUnitEscape(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnitEscape(out, static_cast<unsigned>(cp));
        }
    }
    out.push_back('"');
}

// Recursion is bounded by the depth limit in Open. Bytes, Guid and DateTime go out as strings and
// Int32 as a plain integer, so the text does not record these kinds, and JsonParser reads them
// back as String and Int64.
void JsonWriter::WriteValue(const Value& value) {
    switch (value.kind()) {
    case ValueKind::Null:
        Null();
        return;
    case ValueKind::Boolean:
        Bool(value.asBool());
        return;
    case ValueKind::String:
        String(value.asString());
        return;
    case ValueKind::Int32:
        Int64(value.asInt32());
        return;
    case ValueKind::Int64:
        Int64(value.asInt64());
        return;
    case ValueKind::UInt64:
        UInt64(value.asUInt64());
        return;
    case ValueKind::Double:
        Double(value.asDouble());
        return;
    case ValueKind::Decimal:
        WriteDecimal(value.asDecimal());
        return;
    case ValueKind::Bytes:
        String(Engine::Base64::Encode(value.asBytes()));
        return;
    case ValueKind::Guid:
        String(value.asGuid().ToString());
        return;
    case ValueKind::DateTime: {
        std::string text;
        StoredDateTime::Append(text, value.asDateTime());
        String(text);
        return;
    }
    case ValueKind::List:
        BeginArray();
        for (const Value& v : value.asList())
            WriteValue(v);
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

} // namespace Engine::Json
