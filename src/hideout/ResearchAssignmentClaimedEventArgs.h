#pragma once
// A finished research assignment was claimed: its main reward and the
// bonus blueprints paid with it (no kind when there were none). The kinds
// are held by pointer only; the economy owns reward kinds.

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::Hideout {

struct ResearchAssignmentClaimedEventArgs {
    Economy::LootParameters* primaryLoot = nullptr;
    int amount = 0;
    Economy::LootParameters* bonusLoot = nullptr;
    int bonusAmount = 0;
};

} // namespace Vellgate::Hideout
