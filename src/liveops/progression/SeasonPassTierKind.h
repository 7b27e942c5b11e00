#pragma once
// What a tier of a season is: a regular tier of the tracks, a step of the
// season bank, or past the bank's capacity. The names go into analytics.

#include <cstdint>
#include <string_view>

namespace Vellgate::LiveOps::Progression {

enum class SeasonPassTierKind : std::int32_t {
    Pass = 0,
    Bank = 1,
    BeyondBank = 2,
};

constexpr std::string_view SeasonPassTierKindName(SeasonPassTierKind kind) {
    switch (kind) {
    case SeasonPassTierKind::Pass:
        return "Pass";
    case SeasonPassTierKind::Bank:
        return "Bank";
    default:
        return "BeyondBank";
    }
}

} // namespace Vellgate::LiveOps::Progression
