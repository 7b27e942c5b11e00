/*
 * Converts 128-bit identifiers between text, the platform byte layout and the text-order array
 * they are stored in, and also makes random ones and hashes them. Parsing picks a form, checks its
 * wrapping and length, then decodes the digits into a local array that reaches the caller's Guid
 * only on success. The throwing parsers wrap the bool-returning ones and turn false into a
 * FormatError. One index table drives both the byte-array constructor and ToByteArray, so the two
 * undo each other.
 */
#include "engine/base/Guid.h"

#include "engine/base/Errors.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace Engine {

namespace {

constexpr const char* ParseMessage =
    "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";
constexpr const char* FormatMessage =
    "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".";

// Text order index → platform byte-array index: the first three groups are
// stored little-endian there.
constexpr int PlatformIndex[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// Returns 0 to 15, or -1 for a character that is not a hex digit, which ParseDigits tests before
// it combines two digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads 32 hex digits, with dashes after digit 8, 12, 16 and 20 when dashed.
bool ParseDigits(std::string_view s, bool dashed, std::array<std::uint8_t, 16>& out) {
    // The exact length check comes first because the loop below indexes s without further bounds
    // tests: 32 digits, plus 4 dashes when dashed.
    if (s.size() != (dashed ? 36u : 32u)) return false;
    std::size_t i = 0;
    for (int b = 0; b < 16; ++b) {
        // b counts output bytes, not characters. At b == 4 eight digits are read, so i is 8; the
        // dash there is skipped and the next pair starts at 9.
        if (dashed && (b == 4 || b == 6 || b == 8 || b == 10)) {
            if (s[i] != '-') return false;
            ++i;
        }
        int hi = HexValue(s[i]);
        int lo = HexValue(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // The first digit is the high half: "a7" gives 10 << 4 | 7 = 167.
        out[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(hi << 4 | lo);
        i += 2;
    }
    return true;
}

bool ParseForm(std::string_view s, char form, std::array<std::uint8_t, 16>& out) {
    switch (form) {
    case 'D':
    case 'd':
        return ParseDigits(s, true, out);
    case 'N':
    case 'n':
        return ParseDigits(s, false, out);
    case 'B':
    case 'b':
        // The size test must stay first, since front() and back() are undefined on an empty view.
        return s.size() == 38 && s.front() == '{' && s.back() == '}' && ParseDigits(s.substr(1, 36), true, out);
    case 'P':
    case 'p':
        return s.size() == 38 && s.front() == '(' && s.back() == ')' && ParseDigits(s.substr(1, 36), true, out);
    default:
        return false;
    }
}

bool ValidFormat(std::string_view format) {
    return format.size() == 1 && std::strchr("DdNnBbPp", format[0]) != nullptr;
}

} // namespace

Guid::Guid(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) throw ArgumentError("Byte array for Guid must be exactly 16 bytes long.", "b");
    // Byte 0 is taken from bytes[3], byte 3 from bytes[0]. The table only swaps places, so it is
    // its own inverse.
    for (int i = 0; i < 16; ++i)
        _bytes[static_cast<std::size_t>(i)] = bytes[static_cast<std::size_t>(PlatformIndex[i])];
}

Guid Guid::NewGuid() {
    Guid g;
    std::size_t done = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from done until all 16 are filled.
    while (done < g._bytes.size()) {
        ssize_t n = getrandom(g._bytes.data() + done, g._bytes.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IOError(std::string("The OS random source failed: ") + std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    // Overwrites six random bits with the version and variant marks, leaving 122 random. In byte 6
    // the high nibble becomes 4 (0xB7 turns into 0x47); in byte 8 the top two bits become 10 (0xFF
    // turns into 0xBF).
    g._bytes[6] = static_cast<std::uint8_t>((g._bytes[6] & 0x0F) | 0x40);
    g._bytes[8] = static_cast<std::uint8_t>((g._bytes[8] & 0x3F) | 0x80);
    return g;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    std::array<std::uint8_t, 16> bytes{};
    // Length alone decides between N and D. Other text is told apart by its first character, with
    // P as the fallback; empty or malformed text lands there and ParseForm rejects it by size.
    char form = text.size() == 32 ? 'N' : text.size() == 36 ? 'D' : !text.empty() && text.front() == '{' ? 'B' : 'P';
    if (!ParseForm(text, form, bytes)) return false;
    result._bytes = bytes;
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid g;
    if (!TryParse(text, g)) throw FormatError(ParseMessage);
    return g;
}

// Unlike TryParse this trims nothing, so a leading space makes the parse fail. result is left
// unchanged on failure.
bool Guid::TryParseExact(std::string_view text, std::string_view format, Guid& result) {
    std::array<std::uint8_t, 16> bytes{};
    if (!ValidFormat(format) || !ParseForm(text, format[0], bytes)) return false;
    result._bytes = bytes;
    return true;
}

Guid Guid::ParseExact(std::string_view text, std::string_view format) {
    // Checked here as well as in TryParseExact so that a bad format gets its own message instead
    // of the one for bad text.
    if (!ValidFormat(format)) throw FormatError(FormatMessage);
    Guid g;
    if (!TryParseExact(text, format, g)) throw FormatError(ParseMessage);
    return g;
}

std::string Guid::ToString(std::string_view format) const {
    if (format.empty()) format = "D";
    if (!ValidFormat(format)) throw FormatError(FormatMessage);
    static constexpr char Digits[] = "0123456789abcdef";
    char f = format[0];
    bool dashed = f != 'N' && f != 'n';
    std::string s;
    // 38 is the longest form: 32 digits, 4 dashes and a pair of brackets.
    s.reserve(38);
    if (f == 'B' || f == 'b') s.push_back('{');
    if (f == 'P' || f == 'p') s.push_back('(');
    for (std::size_t b = 0; b < 16; ++b) {
        if (dashed && (b == 4 || b == 6 || b == 8 || b == 10)) s.push_back('-');
        s.push_back(Digits[_bytes[b] >> 4]);
        s.push_back(Digits[_bytes[b] & 0x0F]);
    }
    if (f == 'B' || f == 'b') s.push_back('}');
    if (f == 'P' || f == 'p') s.push_back(')');
    return s;
}

std::array<std::uint8_t, 16> Guid::ToByteArray() const {
    std::array<std::uint8_t, 16> out{};
    // Writes through the same table the constructor reads through, so passing the result back to
    // it rebuilds an equal Guid.
    for (int i = 0; i < 16; ++i)
        out[static_cast<std::size_t>(PlatformIndex[i])] = _bytes[static_cast<std::size_t>(i)];
    return out;
}

} // namespace Engine

std::size_t std::hash<Engine::Guid>::operator()(const Engine::Guid& g) const noexcept {
    // FNV-1a over the 16 bytes: stable across runs, unlike pointer-seeded hashes.
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : g.bytes()) {
        // The XOR comes before the multiply, which is what makes this the 1a variant; swapping
        // them would change the hash values.
        h ^= b;
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}
