/*
 * Converts versions between text and components, rejecting malformed text with an empty result
 * instead of an exception.
 */
#include "online/Version.h"

#include <charconv>

namespace Vellgate::Online {

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    // Drops the default 0.0, or "1.2" would become 0.0.1.2.
    version._components.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Catches "", ".1", "1." and "1..2".
        if (part.empty()) return std::nullopt;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Refuses trailing characters as in "1.2b", numbers beyond 32 bits, and negatives, which
        // from_chars itself accepts.
        if (error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        version._components.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (version._components.size() < 2 || version._components.size() > 4) return std::nullopt;
    return version;
}

std::string Version::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(_components[i]);
    }
    return text;
}

} // namespace Vellgate::Online
