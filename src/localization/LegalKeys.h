#pragma once
// The legal term keys that code names.

#include <array>
#include <string_view>

namespace Vellgate::Localization {

class LegalKeys {
public:
    static constexpr const char* LegalKeyExample = "LegalKeyExample";

    static const std::array<std::string_view, 1>& entries();
};

} // namespace Vellgate::Localization
