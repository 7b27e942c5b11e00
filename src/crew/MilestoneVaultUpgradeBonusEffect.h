#pragma once
// The chance (a fraction) that a vault decided for a milestone is raised one
// tier. Least form: its kind name, summed by the bonus effect service.

#include <string_view>

namespace Vellgate::Crew {

class MilestoneVaultUpgradeBonusEffect {
public:
    static constexpr std::string_view effectType = "MilestoneVaultUpgradeBonusEffect";
};

} // namespace Vellgate::Crew
