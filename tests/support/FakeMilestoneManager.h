#pragma once
// A milestone manager for tests: milestoneReached is raised by the test,
// the next milestone position is a plain field, the rest answers nothing.

#include "engine/base/Event.h"
#include "level/IMilestoneManager.h"
#include "level/MilestoneReachedEventArgs.h"
#include "persistence/save/MilestoneCollection.h"

namespace TestSupport {

class FakeMilestoneManager : public Vellgate::Level::IMilestoneManager {
public:
    Engine::EventView<const Vellgate::Level::MilestoneReachedEventArgs&> milestoneReached() override {
        return reached.view();
    }
    void PrepareRun(Vellgate::Run::IRun&) override {}
    void EndRun() override {}
    Vellgate::Persistence::Save::MilestoneCollection GetCurrentSaveData() const override { return {}; }
    bool ShouldSpawnMilestoneChunkAt(float, float) const override { return false; }
    float GetMaxChunkLengthBeforeMilestone(float) const override { return 0.0f; }
    float GetDistanceToMilestoneFrom(float) const override { return 0.0f; }
    Vellgate::Level::MilestoneReward GetLootForNextMilestoneAfter(float) override { return {}; }
    int GetNextMilestonePosition() override { return next; }

    int next = 250;
    Engine::Event<const Vellgate::Level::MilestoneReachedEventArgs&> reached;
};

} // namespace TestSupport
