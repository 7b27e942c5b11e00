#pragma once
// One hideout mission as the mission analytics report it, filled by the
// mission service at the moment of the event (the missions sit above the
// analytics, so the analytics see this record rather than the mission):
// its generator entry's id, whether it was started, the finish-now price
// its record stored (none when it has no record or was never finished
// early), its crew in slot order, its slots' colours and its rewards with
// the paid amounts and the power each needs.

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Hideout {
class ColorAffinity;
class IMissionAssignee;
} // namespace Vellgate::Hideout

namespace Vellgate::Analytics {

struct MissionReport {
    struct Reward {
        // The loot kind's asset name.
        std::string name;
        int amount = 0;
        int powerRequirement = 0;
    };

    std::string missionId;
    bool hasBeenStarted = false;
    std::optional<std::string> paidFinishPrice;
    std::vector<const Hideout::IMissionAssignee*> assignees;
    std::vector<const Hideout::ColorAffinity*> slots;
    std::vector<Reward> rewards;
};

} // namespace Vellgate::Analytics
