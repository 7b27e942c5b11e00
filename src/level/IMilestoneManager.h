#pragma once
// The distance milestones of the normal run as the level and the run read
// them: where milestone chunks go, the rewards decided ahead for coming
// milestones, the milestoneReached event and the part of the resume record
// that lets a resumed run go on with its next milestone.
//
// Run distances (the run data's totalDistance) are taken by
// GetDistanceToMilestoneFrom and GetLootForNextMilestoneAfter;
// ShouldSpawnMilestoneChunkAt and GetMaxChunkLengthBeforeMilestone work in
// track length units.

#include "engine/base/Event.h"
#include "level/MilestoneReachedEventArgs.h"
#include "level/MilestoneReward.h"

namespace Vellgate::Persistence::Save {
struct MilestoneCollection;
}

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::UI::Run {
class IMilestoneFeedbackAnimator;
class IMilestoneFeedbackAnimatorProvider;
} // namespace Vellgate::UI::Run

namespace Vellgate::Level {

class IMilestoneManager {
public:
    virtual ~IMilestoneManager() = default;
    virtual Engine::EventView<const MilestoneReachedEventArgs&> milestoneReached() = 0;
    // Before each normal run, once the run exists.
    virtual void PrepareRun(Run::IRun& run) = 0;
    // The run has ended (after its payout): rewards decided but not passed go.
    virtual void EndRun() = 0;
    virtual Persistence::Save::MilestoneCollection GetCurrentSaveData() const = 0;
    virtual bool ShouldSpawnMilestoneChunkAt(float unitsToNextMilestone, float maxMilestoneLength) const = 0;
    virtual float GetMaxChunkLengthBeforeMilestone(float unitsToNextMilestone) const = 0;
    virtual float GetDistanceToMilestoneFrom(float fromRunDistance) const = 0;
    // Decides (once) and returns the reward of the first milestone at or
    // beyond afterDistance.
    virtual MilestoneReward GetLootForNextMilestoneAfter(float afterDistance) = 0;
    virtual int GetNextMilestonePosition() = 0;

    // Who plays the rewards' banners (the normal-run HUD while shown).
    // Remove forgets the provider only when it is the remembered one; the
    // animator is the remembered provider's, or null without one. A manager
    // that shows no banners keeps none.
    virtual void SetFeedbackAnimatorProvider(UI::Run::IMilestoneFeedbackAnimatorProvider* provider) { (void)provider; }
    virtual void RemoveFeedbackAnimatorProvider(UI::Run::IMilestoneFeedbackAnimatorProvider* provider) {
        (void)provider;
    }
    virtual UI::Run::IMilestoneFeedbackAnimator* GetFeedbackAnimator() { return nullptr; }
};

} // namespace Vellgate::Level
