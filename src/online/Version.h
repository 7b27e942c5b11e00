#pragma once
// A version of two to four non-negative integer components, as the
// client-information headers send it ("1.2", "1.2.3.4") and the update
// notice compares it.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Online {

class Version {
public:
    Version() : _components{0, 0} {}
    // None unless the text is two to four dot-separated decimal numbers.
    static std::optional<Version> TryParse(std::string_view text);

    const std::vector<std::int32_t>& components() const { return _components; }
    std::string ToString() const;

    // Component by component (major, minor, build, revision); a missing
    // component is lower than any present one, so 2.3 < 2.3.0.
    friend std::strong_ordering operator<=>(const Version& a, const Version& b) {
        return a._components <=> b._components;
    }
    friend bool operator==(const Version& a, const Version& b) = default;

private:
    std::vector<std::int32_t> _components;
};

} // namespace Vellgate::Online
