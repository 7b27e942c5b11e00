#pragma once
// Invariant ASCII case and white-space helpers for protocol text (header
// names, schemes, media types): only A-Z/a-z change case, only ASCII white
// space is trimmed; other bytes, UTF-8 included, pass unchanged.

#include <string>
#include <string_view>

namespace Engine {

class AsciiText {
public:
    AsciiText() = delete;
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static std::string Trim(std::string_view text);

    // Ordering that ignores case, for maps keyed by protocol names.
    struct LessIgnoreCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
};

} // namespace Engine
