#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding) as the
// platform's converter reads and writes it: Encode always pads; Decode skips
// space, tab, line feed and carriage return anywhere, requires the remaining
// characters to come in groups of four, and accepts at most two "=" only at
// the end. Unused low bits of the last group are ignored, as the platform does.
//
// Failures (FormatError): a character outside the alphabet, misplaced or
// excess padding → "The input is not a valid Base-64 string as it contains a
// non-base 64 character, more than two padding characters, or an illegal
// character among the padding characters."; a character count that is not a
// multiple of four → "Invalid length for a Base-64 char array or string.".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> Decode(std::string_view text);
    // Same rules as Decode; nothing instead of an error.
    static std::optional<std::vector<std::uint8_t>> TryDecode(std::string_view text);
};

} // namespace Engine
