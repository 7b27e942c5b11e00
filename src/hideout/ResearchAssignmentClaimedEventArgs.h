#pragma once
// A finished research assignment was claimed: its main reward (the kind is
// held by pointer only; the economy owns reward kinds).

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::Hideout {

struct ResearchAssignmentClaimedEventArgs {
    Economy::LootParameters* primaryLoot = nullptr;
    int amount = 0;
};

} // namespace Vellgate::Hideout
