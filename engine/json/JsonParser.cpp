/*
 * Turns JSON text into a Value tree by recursive descent, written once as a template over two byte
 * sources: text in memory and a character reader. Lenient parsing goes by tokens: NextToken
 * classifies what comes next and ParseByToken picks the method for it. Strict parsing looks at
 * single bytes, starting from StrictValue, but shares ParseString, NumberFromText and the closing
 * of containers with the lenient path. Open containers keep their finished children on common
 * stacks, so each one remembers where its share starts and removes it before its parent pushes
 * again. A Parser serves one Parse call, and a failure leaves it by exception.
 */
#include "engine/json/JsonParser.h"

#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/Utf.h"
#include "engine/json/ICodePointReader.h"
#include "engine/json/JsonFormatError.h"
#include "engine/json/ValueDictionary.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Json {

namespace {

// Contiguous text: the common case (a whole payload in memory).
class MemorySource {
public:
    // Holds pointers into the text and copies nothing, so the text must stay in place until
    // parsing ends. _begin stays put, because offsets are measured from it.
    explicit MemorySource(std::string_view text)
        : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()) {}
    // Line and column (1-based, in characters) of the cursor; counted only
    // when an error needs them.
    std::pair<int, int> LineAndColumn(std::int64_t offset) const {
        int line = 1, column = 1;
        for (const char* q = _begin; q != _begin + offset; ++q) {
            if (*q == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(*q) & 0xC0) != 0x80) {
                ++column;
            }
        }
        return {line, column};
    }
    bool AtEnd() const { return _p == _end; }
    char Peek() const { return *_p; }
    char Next() { return *_p++; }
    std::int64_t offset() const { return _p - _begin; }
    static constexpr bool Contiguous = true;
    const char* cursor() const { return _p; }
    const char* end() const { return _end; }
    void Advance(std::size_t n) { _p += n; }

private:
    const char* _begin;
    const char* _p;
    const char* _end;
};

// Characters from an unbuffered reader, handed on as UTF-8 bytes.
class ReaderSource {
public:
    explicit ReaderSource(ICodePointReader& reader) : _reader(&reader) {}
    // Both tests are needed: when the reader has run out, bytes of its last character may still
    // wait in _buf.
    bool AtEnd() { return _pos == _len && _reader->Peek() < 0; }
    // Must not be called at the end, where the reader has no character to give. Leaving the next
    // character in the reader is what lets a parse stop right behind its value.
    char Peek() {
        if (_pos == _len) {
            // Peek at the first byte of the next character without taking it.
            const int cp = _reader->Peek();
            std::string tmp;
            Engine::Utf::AppendUtf8(tmp, static_cast<char32_t>(cp));
            return tmp[0];
        }
        return _buf[_pos];
    }
    char Next() {
        if (_pos == _len) Fill();
        return _buf[_pos++];
    }
    // Characters leave the reader whole but are handed on byte by byte, so the bytes still waiting
    // in _buf are taken off the reader's count.
    std::int64_t offset() const { return _reader->bytesConsumed() - static_cast<std::int64_t>(_len - _pos); }
    // The characters already read are not kept, so there is nothing to count lines in. Zero cannot
    // be mistaken for a real position, since those start at 1.
    std::pair<int, int> LineAndColumn(std::int64_t) const { return {0, 0}; }
    static constexpr bool Contiguous = false;
    const char* cursor() const { return nullptr; }
    const char* end() const { return nullptr; }
    void Advance(std::size_t) {}

private:
    void Fill() {
        const int cp = _reader->Read();
        std::string tmp;
        // Past the end this hands on one zero byte instead of encoding a negative number.
        Engine::Utf::AppendUtf8(tmp, static_cast<char32_t>(cp < 0 ? 0 : cp));
        std::memcpy(_buf, tmp.data(), tmp.size());
        _len = tmp.size();
        _pos = 0;
    }
    ICodePointReader* _reader;
    // UTF-8 needs at most four bytes for a character, so one always fits. _pos equal to _len means
    // all of them have been handed on.
    char _buf[4] = {};
    std::size_t _pos = 0;
    std::size_t _len = 0;
};

// NONE covers both the end of the text and a word that is no literal; callers cannot tell the two
// apart from the token alone.
enum class Token {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NULL_
};

// Character classes by table: the scanning loops test one byte per step.
enum : std::uint8_t { White = 1, Break = 2, StringStop = 4, StrictStringStop = 8 };
// Runs at compile time. White space also counts as Break, so a word scan needs one test to stop at
// either. The strict string class adds the control characters below 0x20, which makes the fast
// copy in ParseString stop where strict mode has to refuse.
constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> t{};
    for (unsigned char c : {' ', '\t', '\n', '\r'})
        t[c] |= White | Break;
    for (unsigned char c : {'{', '}', '[', ']', ',', ':', '"'})
        t[c] |= Break;
    for (unsigned char c : {'"', '\\'})
        t[c] |= StringStop | StrictStringStop;
    for (unsigned c = 0; c < 0x20; ++c)
        t[c] |= StrictStringStop;
    return t;
}
constexpr std::array<std::uint8_t, 256> Classes = MakeClasses();
// The cast matters where char is signed: a byte of 0x80 or more would otherwise become a negative
// index.
inline bool Is(char c, std::uint8_t cls) { return (Classes[static_cast<unsigned char>(c)] & cls) != 0; }
inline bool IsWhite(char c) { return Is(c, White); }
inline bool IsWordBreak(char c) { return Is(c, Break); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <class Src>
class Parser {
public:
    // Source and options are held by reference and must outlive the parser. The reserved space
    // lets small documents collect their children without regrowing the stacks.
    Parser(Src& src, const JsonParseOptions& options) : _src(src), _opt(options) {
        _items.reserve(32);
        _members.reserve(32);
    }

    // Without complete, parsing stops behind the first value and whatever follows stays unread.
    // With it, a first token of NONE (empty text or an unknown word) is an error, and only white
    // space may follow the value.
    Value ParseLenient() {
        const Token t = NextToken();
        if (_opt.complete && t == Token::NONE) Fail("no value");
        Value v = ParseByToken(t);
        if (_opt.complete) {
            EatWhitespace();
            if (!_src.AtEnd()) Fail("unexpected text after the value");
        }
        return v;
    }

    Value ParseStrict() {
        SkipWhite();
        Value v = StrictValue();
        SkipWhite();
        if (!_src.AtEnd()) Fail("unexpected text after the value");
        return v;
    }

private:
    // Every failure says where it happened; message() keeps the reader's
    // wording, problem() is the same thing without the position.
    [[noreturn]] void Throw(std::string message, std::string problem, std::int64_t offset) {
        const auto [line, column] = _src.LineAndColumn(offset);
        throw JsonFormatError(std::move(message), std::move(problem), offset, line, column);
    }
    [[noreturn]] void Throw(std::string message, std::string problem) {
        Throw(std::move(message), std::move(problem), _src.offset());
    }
    // Builds both wordings from one phrase: with offset 7 and "invalid number" the message is
    // "Invalid JSON at byte 7: invalid number." while the problem text stays "invalid number".
    [[noreturn]] void FailAt(std::int64_t offset, const std::string& what) {
        Throw(fmt::format("Invalid JSON at byte {}: {}.", offset, what), what, offset);
    }
    [[noreturn]] void Fail(const std::string& what) { FailAt(_src.offset(), what); }
    [[noreturn]] void FailEnd() { Throw("Unexpected end of JSON input.", "the text ends too early"); }

    // Every container calls this before it reads its bracket and calls Leave on each normal way
    // out. The count goes up before the test, so with maxDepth 128 the 128th open container passes
    // and the 129th throws. This also bounds the recursion and with it the use of the call stack.
    void Enter() {
        if (++_depth > _opt.maxDepth)
            Throw(fmt::format("JSON nesting is deeper than {} levels.", _opt.maxDepth),
                  fmt::format("nested deeper than {} levels", _opt.maxDepth));
    }
    void Leave() { --_depth; }

    char PeekChar() {
        if (_src.AtEnd()) FailEnd();
        return _src.Peek();
    }
    char NextChar() {
        if (_src.AtEnd()) FailEnd();
        return _src.Next();
    }
    void EatWhitespace() {
        if constexpr (Src::Contiguous) {
            const char* p = _src.cursor();
            const char* e = _src.end();
            const char* q = p;
            // Indented text is mostly runs of spaces: skip them eight at a time.
            while (q != e) {
                if (*q == ' ' && e - q >= 8) {
                    std::uint64_t w;
                    std::memcpy(&w, q, 8);
                    // XOR turns each space into a zero byte, so zero as a whole means eight
                    // spaces.
                    const std::uint64_t other = w ^ 0x2020202020202020ull;
                    if (other == 0) {
                        q += 8;
                        continue;
                    }
                    if constexpr (std::endian::native == std::endian::little) {
                        // On a little-endian machine the first byte in memory is the lowest, so
                        // the trailing zero bits divided by 8 give the number of leading spaces.
                        // For two spaces and a "{", the third byte becomes 0x5B, there are 16 zero
                        // bits and q moves by 2. The first byte is known to be a space, so q moves
                        // by at least one and the loop cannot stall.
                        q += std::countr_zero(other) / 8; // the first byte that is not a space
                        continue;
                    }
                }
                if (!IsWhite(*q)) break;
                ++q;
            }
            _src.Advance(static_cast<std::size_t>(q - p));
        } else {
            while (!_src.AtEnd() && IsWhite(_src.Peek()))
                _src.Next();
        }
    }
    // Consumes the word up to the next break into _word (kept short: only
    // its first bytes decide anything, except for numbers).
    void NextWord() {
        _word.clear();
        if constexpr (Src::Contiguous) {
            const char* p = _src.cursor();
            const char* e = _src.end();
            const char* q = p;
            while (q != e && !IsWordBreak(*q))
                ++q;
            _word.assign(p, static_cast<std::size_t>(q - p));
            _src.Advance(static_cast<std::size_t>(q - p));
        } else {
            while (!_src.AtEnd() && !IsWordBreak(_src.Peek()))
                _word.push_back(_src.Next());
        }
    }

    // What is consumed depends on the token. Commas, closing brackets and words are taken; quotes,
    // colons, opening brackets and numbers are left at the cursor for the method that handles
    // them. Changing this for one token means changing its callers too. An end met at once gives
    // NONE, but an end behind white space throws.
    Token NextToken() {
        if (_src.AtEnd()) return Token::NONE;
        EatWhitespace();
        if (_src.AtEnd()) FailEnd();
        const char c = _src.Peek();
        switch (c) {
        case '"':
            return Token::STRING;
        case ',':
            _src.Next();
            return Token::COMMA;
        case ':':
            return Token::COLON;
        case '[':
            return Token::SQUARED_OPEN;
        case '{':
            return Token::CURLY_OPEN;
        case ']':
            _src.Next();
            return Token::SQUARED_CLOSE;
        case '}':
            _src.Next();
            return Token::CURLY_CLOSE;
        default:
            break;
        }
        if (c == '-' || IsDigit(c)) return Token::NUMBER;
        // In memory the word is compared where it lies; the other source has to collect it in
        // _word first. Either way the word is consumed even when it is unknown, so a caller that
        // goes on does not meet it again.
        if constexpr (Src::Contiguous) {
            const char* p = _src.cursor();
            const char* e = _src.end();
            const char* q = p;
            while (q != e && !IsWordBreak(*q))
                ++q;
            const std::string_view word(p, static_cast<std::size_t>(q - p));
            _src.Advance(word.size());
            if (word == "false") return Token::FALSE;
            if (word == "true") return Token::TRUE;
            if (word == "null") return Token::NULL_;
            return Token::NONE;
        }
        NextWord();
        if (_word == "false") return Token::FALSE;
        if (_word == "true") return Token::TRUE;
        if (_word == "null") return Token::NULL_;
        return Token::NONE;
    }

    // Tokens that start no value read as null. An unknown word as a member's value therefore gives
    // that member null, while ParseArray refuses the same word before it gets here.
    Value ParseByToken(Token token) {
        switch (token) {
        case Token::CURLY_OPEN:
            return ParseObject();
        case Token::SQUARED_OPEN:
            return ParseArray();
        case Token::STRING:
            return Value(ParseString());
        case Token::NUMBER:
            return ParseNumber();
        case Token::TRUE:
            return Value(true);
        case Token::FALSE:
            return Value(false);
        default:
            return Value();
        }
    }

    // Members and elements of the open containers collect on two scratch
    // stacks shared by every level and move into a container of the exact
    // size when it closes, so a container costs one allocation, not a
    // series of regrowths. A container that turns out malformed drops its
    // share of the stack.
    Value CloseObject(std::size_t start) {
        ValueDictionary dict(_opt.ignoreCase);
        ValueDictionary::Entry* first = _members.data() + start;
        if (const ValueDictionary::Entry* repeat =
                dict.SetAll(first, _members.data() + _members.size(), _refuseRepeats)) {
            // The position in the object's own range, plus start, is the index into _keyOffsets.
            // For keys a, b, a with start 4, the repeat is at 2 and its offset at index 6. This
            // has to run before DropMembers cuts that list.
            FailAt(_keyOffsets[start + static_cast<std::size_t>(repeat - first)],
                   "key '" + repeat->key + "' is given twice");
        }
        DropMembers(start);
        Leave();
        return Value(std::move(dict));
    }
    // Gives up on the object alone: its members are dropped and its level is closed, so the
    // parent's share of the stack is on top again. The cursor stays where the trouble was found,
    // and an enclosing container reads on from there.
    Value Malformed(std::size_t start, const char* what) {
        if (_opt.complete) Fail(what);
        DropMembers(start);
        Leave();
        return Value();
    }
    // Where repeats are refused, _keyOffsets runs parallel to _members and has to shrink with it,
    // or later indexes would point at other keys.
    void DropMembers(std::size_t start) {
        _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(start), _members.end());
        if (_refuseRepeats) _keyOffsets.resize(start);
    }
    // The elements are moved into the list, then their emptied places are erased so that the
    // parent's elements end the stack again.
    Value CloseArray(std::size_t start) {
        const auto first = _items.begin() + static_cast<std::ptrdiff_t>(start);
        Value::List list(std::make_move_iterator(first), std::make_move_iterator(_items.end()));
        _items.erase(first, _items.end());
        Leave();
        return Value(std::move(list));
    }
    void DropItems(std::size_t start) {
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(start), _items.end());
    }

    Value ParseObject() {
        Enter();
        const std::size_t start = _members.size();
        _src.Next(); // "{"
        // Commas are skipped wherever a key could stand, so {,"a":1 "b":2} has two members.
        // Running out of text, or meeting an unknown word here, makes the object malformed.
        for (;;) {
            const Token t = NextToken();
            if (t == Token::COMMA) continue;
            if (t == Token::NONE) return Malformed(start, "malformed object");
            if (t == Token::CURLY_CLOSE) return CloseObject(start);
            std::string key = ParseString();
            if (NextToken() != Token::COLON) return Malformed(start, "malformed object");
            _src.Next(); // ":"
            Value value = ParseByToken(NextToken());
            // Pushed only once the value is complete: by then nested objects have removed their
            // own members, so the members of this object lie next to each other from start on.
            // Pushing the key earlier would break that.
            _members.push_back(ValueDictionary::Entry{std::move(key), std::move(value)});
        }
    }

    Value ParseArray() {
        Enter();
        const std::size_t start = _items.size();
        _src.Next(); // "["
        // Commas separate nothing here either: [1 2,,3] has three elements. An unknown word or a
        // colon turns the whole array into null, or into an error with complete.
        for (;;) {
            const Token t = NextToken();
            if (t == Token::COMMA) continue;
            if (t == Token::NONE || t == Token::COLON) {
                if (_opt.complete) Fail("malformed array");
                DropItems(start);
                Leave();
                return Value();
            }
            if (t == Token::SQUARED_CLOSE) return CloseArray(start);
            Value value = ParseByToken(t);
            _items.push_back(std::move(value));
        }
    }

    // Appends the UTF-16 unit of a "\u" escape, pairing surrogates.
    void AppendUnit(std::string& s, unsigned unit) {
        if (_highSurrogate != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // Each surrogate carries ten bits. For D83D and DE00 this is 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600.
                const char32_t cp = 0x10000 + ((_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
                _highSurrogate = 0;
                Engine::Utf::AppendUtf8(s, cp);
                return;
            }
            FlushSurrogate(s);
        }
        // A high surrogate is held back because only the next unit shows whether it has a partner.
        // Zero can mean "none pending", since it lies outside the surrogate range.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            _highSurrogate = unit;
            return;
        }
        Engine::Utf::AppendUtf8(s, static_cast<char32_t>(unit));
    }
    void FlushSurrogate(std::string& s) {
        if (_highSurrogate != 0) {
            Engine::Utf::AppendUtf8(s, Engine::Utf::ReplacementCharacter);
            _highSurrogate = 0;
        }
    }

    // Shifts in four digits, highest first: 00e9 goes through 0, 0, 0xE to 0xE9. A bad digit
    // throws in both modes, only the wording differs; a closing quote among the four counts as a
    // bad digit.
    unsigned ReadHex4() {
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            if (_src.AtEnd())
                Throw("Unexpected end of JSON input inside a \\u escape.", "the text ends inside a \\u escape");
            const int h = HexDigit(_src.Next());
            if (h < 0) {
                if (_opt.strict) Fail("invalid \\u escape");
                Throw("Invalid hexadecimal digits in a \\u escape.", "invalid \\u escape");
            }
            v = (v << 4) | static_cast<unsigned>(h);
        }
        return v;
    }

    // Handles the character after a backslash; false ends the string.
    bool Escape(std::string& s) {
        // In lenient mode a backslash as the last byte ends the string, which keeps what it has so
        // far.
        if (_src.AtEnd()) {
            if (_opt.strict) FailEnd();
            return false;
        }
        const char c = _src.Next();
        // Handled before the flush below, because this escape may be the second half of a pending
        // pair.
        if (c == 'u') {
            AppendUnit(s, ReadHex4());
            return true;
        }
        FlushSurrogate(s);
        switch (c) {
        case '"':
            s.push_back('"');
            break;
        case '\\':
            s.push_back('\\');
            break;
        case '/':
            s.push_back('/');
            break;
        case 'b':
            s.push_back('\b');
            break;
        case 'f':
            s.push_back('\f');
            break;
        case 'n':
            s.push_back('\n');
            break;
        case 'r':
            s.push_back('\r');
            break;
        case 't':
            s.push_back('\t');
            break;
        default:
            if (_opt.strict) Fail("invalid escape");
            break; // dropped with its backslash
        }
        return true;
    }

    // Reads keys and values for both modes and both sources. Lenient mode accepts a string cut off
    // by the end of the text; strict mode throws there. In memory, whole runs are copied and only
    // the stopping byte goes through the lower part of the loop; from a reader every byte does.
    std::string ParseString() {
        std::string s;
        if (!_src.AtEnd()) _src.Next(); // the opening character, whatever it is
        _highSurrogate = 0;
        for (;;) {
            if constexpr (Src::Contiguous) {
                const char* p = _src.cursor();
                const char* e = _src.end();
                const char* q = p;
                const std::uint8_t stop = _opt.strict ? StrictStringStop : StringStop;
                while (q != e && !Is(*q, stop))
                    ++q;
                if (q != p) {
                    FlushSurrogate(s);
                    s.append(p, static_cast<std::size_t>(q - p));
                    _src.Advance(static_cast<std::size_t>(q - p));
                }
            }
            if (_src.AtEnd()) {
                if (_opt.strict) FailEnd();
                break;
            }
            const char c = _src.Next();
            if (c == '"') break;
            if (c == '\\') {
                if (!Escape(s)) break;
                continue;
            }
            // The strict stop class ends a run at a control character so that it arrives here.
            // Lenient mode copies such characters into the string as they are.
            if (_opt.strict && static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
            FlushSurrogate(s);
            s.push_back(c);
        }
        FlushSurrogate(s);
        // Checked once on the finished string, escapes included, so the reported offset lies
        // behind the closing quote and not at the bad byte.
        if (_opt.strict && !Engine::Utf::IsValidUtf8(s)) Fail("string is not valid UTF-8");
        return s;
    }

    // A point or an exponent decides for Double, even if the value is whole. Otherwise the
    // narrowest reading wins: 5 is Int64, 18446744073709551615 is UInt64, and 18446744073709551616
    // is Double. Text that is no number, such as 12a, gives integer zero, or 0.0 if it contains a
    // point or an e.
    static Value NumberFromText(std::string_view word) {
        const bool isFloat = word.find_first_of(".eE") != std::string::npos;
        if (isFloat) {
            double d = 0.0;
            if (!Engine::InvariantNumber::TryParseDouble(word, d)) return Value(0.0);
            return Value(d);
        }
        std::int64_t i = 0;
        if (Engine::InvariantNumber::TryParseInt64(word, i)) return Value(i);
        // Above the signed range: unsigned 64-bit values are written this
        // way, so read them back exactly; beyond that, as a double.
        std::uint64_t u = 0;
        if (Engine::InvariantNumber::TryParseUInt64(word, u)) return Value(u);
        bool digits = !word.empty();
        for (std::size_t k = (!word.empty() && (word[0] == '-' || word[0] == '+')) ? 1 : 0; k < word.size(); ++k)
            digits = digits && IsDigit(word[k]);
        double d = 0.0;
        // The size test is for a lone sign: no character follows it, so digits is still true, and
        // without the test it would be tried as a double.
        if (digits && word.size() > 1 && Engine::InvariantNumber::TryParseDouble(word, d)) return Value(d);
        return Value(std::int64_t{0});
    }

    Value ParseNumber() {
        // Fast path: a plain integer of up to 18 digits.
        if constexpr (Src::Contiguous) {
            const char* p = _src.cursor();
            const char* e = _src.end();
            const char* q = p;
            bool neg = false;
            if (q != e && *q == '-') {
                neg = true;
                ++q;
            }
            const char* digitsStart = q;
            std::int64_t v = 0;
            // Eighteen digits stay below 10^18, well inside the signed 64-bit range, so neither
            // the multiplication nor the later negation can overflow.
            while (q != e && IsDigit(*q) && q - digitsStart < 18)
                v = v * 10 + (*q++ - '0');
            // One test sorts out everything the fast path cannot finish: a lone minus has no
            // digits, and a point, an exponent, a letter or a 19th digit is no word break. The
            // slow path then reads the word again from its first byte.
            if (q != digitsStart && (q == e || IsWordBreak(*q))) {
                _src.Advance(static_cast<std::size_t>(q - p));
                return Value(neg ? -v : v);
            }
            while (q != e && !IsWordBreak(*q))
                ++q;
            _src.Advance(static_cast<std::size_t>(q - p));
            return NumberFromText(std::string_view(p, static_cast<std::size_t>(q - p)));
        }
        NextWord();
        return NumberFromText(_word);
    }

    // ---- strict grammar ----

    void SkipWhite() { EatWhitespace(); }

    void Expect(char c, const char* what) {
        if (_src.AtEnd()) FailEnd();
        if (_src.Peek() != c) Fail(what);
        _src.Next();
    }

    // A mismatch is not consumed, so the error offset points at the wrong byte. What follows the
    // literal is left to the caller: for truex the x fails there as text after the value or as a
    // missing comma.
    void ExpectWord(const char* word) {
        for (const char* w = word; *w != 0; ++w) {
            if (_src.AtEnd()) FailEnd();
            if (_src.Peek() != *w) Fail("invalid literal");
            _src.Next();
        }
    }

    // Expects the cursor on the value's first byte; callers skip the white space before it. Fail
    // does not return, so the last line needs no value.
    Value StrictValue() {
        if (_src.AtEnd()) FailEnd();
        const char c = _src.Peek();
        switch (c) {
        case '{':
            return StrictObject();
        case '[':
            return StrictArray();
        case '"':
            return Value(ParseString());
        case 't':
            ExpectWord("true");
            return Value(true);
        case 'f':
            ExpectWord("false");
            return Value(false);
        case 'n':
            ExpectWord("null");
            return Value();
        default:
            break;
        }
        if (c == '-' || IsDigit(c)) return StrictNumber();
        Fail("unexpected character");
    }

    Value StrictObject() {
        Enter();
        const std::size_t start = _members.size();
        _src.Next();
        SkipWhite();
        // The empty object is settled here because the loop below demands a key on every round.
        // That demand is also what refuses {"a":1,}: after the comma it finds the bracket and
        // reports "expected a key".
        if (!_src.AtEnd() && _src.Peek() == '}') {
            _src.Next();
            return CloseObject(start);
        }
        for (;;) {
            SkipWhite();
            if (_src.AtEnd()) FailEnd();
            if (_src.Peek() != '"') Fail("expected a key");
            // Taken before ParseString moves the cursor, so an error for a repeated key points at
            // its opening quote.
            const std::int64_t keyOffset = _src.offset();
            std::string key = ParseString();
            SkipWhite();
            Expect(':', "expected ':'");
            SkipWhite();
            Value value = StrictValue();
            // Key, value and offset are pushed together after the nested value has cleaned up,
            // which keeps both stacks in step.
            _members.push_back(ValueDictionary::Entry{std::move(key), std::move(value)});
            if (_refuseRepeats) _keyOffsets.push_back(keyOffset);
            SkipWhite();
            if (_src.AtEnd()) FailEnd();
            const char c = _src.Peek();
            if (c != '}' && c != ',') Fail("expected ',' or '}'");
            _src.Next();
            if (c == '}') break;
        }
        return CloseObject(start);
    }

    Value StrictArray() {
        Enter();
        const std::size_t start = _items.size();
        _src.Next();
        SkipWhite();
        // As with objects, only this test lets a bracket follow the opening one. In [1,] the loop
        // asks StrictValue for another element and it refuses the bracket.
        if (!_src.AtEnd() && _src.Peek() == ']') {
            _src.Next();
            return CloseArray(start);
        }
        for (;;) {
            SkipWhite();
            Value value = StrictValue();
            _items.push_back(std::move(value));
            SkipWhite();
            if (_src.AtEnd()) FailEnd();
            const char c = _src.Peek();
            if (c != ']' && c != ',') Fail("expected ',' or ']'");
            _src.Next();
            if (c == ']') break;
        }
        return CloseArray(start);
    }

    // Copies the number into _word while checking the grammar, since a reader has no text to point
    // back into. The conversion therefore sees only well-formed numbers. The caller has made sure
    // that a first byte exists.
    Value StrictNumber() {
        _word.clear();
        auto take = [&] { _word.push_back(_src.Next()); };
        auto digit = [&] { return !_src.AtEnd() && IsDigit(_src.Peek()); };
        if (_src.Peek() == '-') take();
        if (!digit()) Fail("invalid number");
        // A leading zero stands alone. In 01 the 1 is left over and fails the word break test
        // below, as the x in 1x does.
        if (_src.Peek() == '0') take();
        else
            while (digit())
                take();
        bool isFloat = false;
        if (!_src.AtEnd() && _src.Peek() == '.') {
            isFloat = true;
            take();
            if (!digit()) Fail("invalid number");
            while (digit())
                take();
        }
        if (!_src.AtEnd() && (_src.Peek() == 'e' || _src.Peek() == 'E')) {
            isFloat = true;
            take();
            if (!_src.AtEnd() && (_src.Peek() == '+' || _src.Peek() == '-')) take();
            if (!digit()) Fail("invalid number");
            while (digit())
                take();
        }
        if (!_src.AtEnd() && !IsWordBreak(_src.Peek())) Fail("invalid number");
        if (isFloat) {
            double d = 0.0;
            if (!Engine::InvariantNumber::TryParseDouble(_word, d)) Fail("invalid number");
            return Value(d);
        }
        return NumberFromText(_word);
    }

    Src& _src;
    const JsonParseOptions& _opt;
    // Initialized from _opt, so it must stay declared after it: members are initialized in the
    // order of their declaration.
    const bool _refuseRepeats = _opt.strict && _opt.refuseRepeatedKeys;
    // Where each key on the member stack starts, while repeats are refused.
    std::vector<std::int64_t> _keyOffsets;
    int _depth = 0;
    // Shared by all strings, which works because strings do not nest and ParseString resets it at
    // the start.
    unsigned _highSurrogate = 0;
    std::string _word;
    std::vector<Value> _items;
    std::vector<ValueDictionary::Entry> _members;
};

} // namespace

// The byte-order mark is cut off before the source is built, so error offsets and columns count
// from the byte behind it.
Value JsonParser::Parse(std::string_view text, const JsonParseOptions& options) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    MemorySource src(text);
    Parser<MemorySource> parser(src, options);
    return options.strict ? parser.ParseStrict() : parser.ParseLenient();
}

// The source fetches one character at a time, so a plain lenient parse leaves what follows the
// value in the reader. Strict and complete parsing also take the white space behind the value and
// peek for the end.
Value JsonParser::Parse(ICodePointReader& reader, const JsonParseOptions& options) {
    ReaderSource src(reader);
    Parser<ReaderSource> parser(src, options);
    return options.strict ? parser.ParseStrict() : parser.ParseLenient();
}

} // namespace Engine::Json
