#pragma once
// A version of two to four non-negative integer components, as the
// client-information headers send it ("1.2", "1.2.3.4").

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

private:
    std::vector<std::int32_t> _components;
};

} // namespace Vellgate::Online
