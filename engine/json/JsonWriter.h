#pragma once
// Emits JSON text: pure ASCII (every non-ASCII UTF-16 unit and control code
// as a lower-case "\u" escape), with indent two spaces per level and a
// single line feed before each member or element and before the closing
// bracket of a non-empty container; nothing before the first value or after
// the last bracket. Numbers are invariant: doubles with at most 15
// significant digits and floats with 7 (the format the save files have
// always had), integers as plain digits, decimals with their scale. A
// non-finite float has no JSON number; it is written as the string "NaN",
// "Infinity" or "-Infinity", which reads back into a float member and keeps
// the surrounding container readable.
//
// Text accumulates in the caller's string; with a sink stream the string is
// handed to the sink whenever it grows past a chunk and by Flush(), so a
// large payload is never held whole. Containers being written are tracked
// by identity (PushParent): re-entering one is InvalidOperationError
// "Cyclic reference detected in object"; nesting deeper than maxDepth is
// InvalidOperationError too, so nothing is written that the reader would
// refuse.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Stream;
}

namespace Engine::Json {

class Decimal;
class Value;

class JsonWriter {
public:
    static constexpr int DefaultMaxDepth = 128;

    JsonWriter(std::string& out, bool indent, Engine::Stream* sink = nullptr, int maxDepth = DefaultMaxDepth);

    void Null();
    void Bool(bool value);
    void Int64(std::int64_t value);
    void UInt64(std::uint64_t value);
    void Double(double value);
    void Single(float value);
    void WriteDecimal(const Decimal& value);
    void String(std::string_view utf8);

    // identity: the object or container being written, for the cycle check
    // (null for containers that cannot recur, such as tree values).
    void BeginObject(const void* identity = nullptr);
    void Key(std::string_view utf8);
    void EndObject();
    void BeginArray(const void* identity = nullptr);
    void EndArray();

    // An untyped tree value, by the same rules.
    void WriteValue(const Value& value);

    // Hands buffered text to the sink (no-op without one).
    void Flush();

    static void AppendEscaped(std::string& out, std::string_view utf8);

private:
    void BeforeValue();
    // The composing fast path: separator and line break written into a
    // local buffer, which holds them while the indentation is within the
    // precomputed run.
    bool Composable() const { return currentIndentation <= 2 * DefaultMaxDepth; }
    char* PutNewLine(char* p) const;
    char* PutSeparator(char* p, bool forKey);
    void AppendWord(std::string_view word);
    void Open(char bracket, const void* identity);
    void Close(char bracket);
    void NewLine();
    void MaybeSpill();

    std::string& _out;
    bool _indent;
    Engine::Stream* _sink;
    int _maxDepth;
    int currentIndentation = 0;
    struct Level {
        const void* identity;
        std::uint32_t count;
        bool isArray;
    };
    std::vector<Level> _parentStack;
};

} // namespace Engine::Json
