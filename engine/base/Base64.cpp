/*
 * Converts between bytes and Base64 text by regrouping 8-bit and 6-bit units. Both decoding entry
 * points share one routine that validates the whole text before producing output, and differ only
 * in how they report failure. Encoding handles full groups of three bytes, then pads what is left.
 */
#include "engine/base/Base64.h"

#include "engine/base/Errors.h"

namespace Engine {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* BadCharacterMessage =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
    "padding characters, or an illegal character among the padding characters.";
constexpr const char* BadLengthMessage = "Invalid length for a Base-64 char array or string.";

enum class DecodeResult { Ok, BadCharacter, BadLength };

// Inverse of Alphabet: the result is the character's index there, or -1 for one outside it,
// including "=".
int Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

DecodeResult DecodeInto(std::string_view text, std::vector<std::uint8_t>& out) {
    // First pass: count significant characters and padding, validate placement.
    std::size_t count = 0;
    std::size_t padding = 0;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        if (c == '=') {
            ++padding;
            ++count;
            continue;
        }
        // Once padding has begun, only more padding or skipped white space may follow.
        if (padding > 0 || Value(static_cast<unsigned char>(c)) < 0) return DecodeResult::BadCharacter;
        ++count;
    }
    // Padding is judged before length, so "A===" is a bad character, while "TQ=", with three
    // significant characters, is a bad length.
    if (padding > 2) return DecodeResult::BadCharacter;
    if (count % 4 != 0) return DecodeResult::BadLength;
    out.clear();
    out.reserve(count / 4 * 3);
    // acc holds the bits not yet written and never exceeds 12. For "TQ==", 19 and 16 combine to
    // 1232; shifting right by 4 yields the byte 77, and the 4 bits left over are dropped.
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        if (IsSkipped(c) || c == '=') continue;
        acc = (acc << 6) | static_cast<std::uint32_t>(Value(static_cast<unsigned char>(c)));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
            acc &= (1u << bits) - 1;
        }
    }
    return DecodeResult::Ok;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string s;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    s.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        s.push_back(Alphabet[v >> 18]);
        s.push_back(Alphabet[(v >> 12) & 63]);
        s.push_back(Alphabet[(v >> 6) & 63]);
        s.push_back(Alphabet[v & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits. The single byte 77 gives the indexes 19 and 16, so
        // "TQ", then two "=".
        std::uint32_t v = std::uint32_t{bytes[i]} << 16 | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
        s.push_back(Alphabet[v >> 18]);
        s.push_back(Alphabet[(v >> 12) & 63]);
        s.push_back(rest == 2 ? Alphabet[(v >> 6) & 63] : '=');
        s.push_back('=');
    }
    return s;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    switch (DecodeInto(text, out)) {
    case DecodeResult::Ok:
        return out;
    case DecodeResult::BadLength:
        throw FormatError(BadLengthMessage);
    case DecodeResult::BadCharacter:
        break;
    }
    // Bad characters leave the switch to arrive here, so every path returns or throws.
    throw FormatError(BadCharacterMessage);
}

std::optional<std::vector<std::uint8_t>> Base64::TryDecode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (DecodeInto(text, out) != DecodeResult::Ok) return std::nullopt;
    return out;
}

} // namespace Engine
