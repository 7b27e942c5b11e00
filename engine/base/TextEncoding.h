#pragma once
// Text encodings known by name: "utf-8" ("utf8"), "us-ascii" ("ascii"),
// "iso-8859-1" ("latin1"), "utf-16" / "utf-16le", "utf-16be". Names ignore
// case. Decoding turns bytes into UTF-8 text, with U+FFFD for what does not
// decode; character counts are UTF-16 code units.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class TextEncoding {
public:
    enum class Kind { Utf8, Ascii, Latin1, Utf16Le, Utf16Be };

    // Null for a name this table does not know.
    static const TextEncoding* GetByName(std::string_view name);
    static const TextEncoding& Utf8();

    Kind kind() const { return _kind; }
    const std::string& webName() const { return _webName; }
    std::string Decode(std::span<const std::uint8_t> bytes) const;
    std::string Encode(std::string_view utf8) const; // as bytes in a string
    // The most bytes charCount characters can take.
    std::size_t MaxByteCount(std::size_t charCount) const;

    TextEncoding(Kind kind, std::string webName) : _kind(kind), _webName(std::move(webName)) {}

private:
    Kind _kind;
    std::string _webName;
};

} // namespace Engine
