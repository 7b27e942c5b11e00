#pragma once
// One mission of the designers' set, stored inside a group asset: its
// reward table and budget, and the kind's own parameters. StartMission
// creates the kind's mission for a run; CanStart says whether it may be
// chosen in that run. Neither changes anything.

#include <memory>

namespace Vellgate::Economy {

class BudgetedLootTable;
class IMicroMission;
class IMicroMissionRun;

class MissionParameters {
public:
    explicit MissionParameters(int budget) : _budget(budget) {}
    virtual ~MissionParameters() = default;

    void SetLootTable(BudgetedLootTable* lootTable) { _rewardLootTable = lootTable; }
    BudgetedLootTable* rewardLootTable() const { return _rewardLootTable; }
    int budget() const { return _budget; }

    // Fails as the mission's creation does (see AbstractMicroMission).
    virtual std::unique_ptr<IMicroMission> StartMission(IMicroMissionRun& run) = 0;
    virtual bool CanStart(IMicroMissionRun& run) = 0;

    BudgetedLootTable* _rewardLootTable = nullptr;
    int _budget = 0;
};

} // namespace Vellgate::Economy
