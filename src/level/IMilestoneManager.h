#pragma once
// The distance milestones of the current run, as the run reads them: the
// part of the resume record that lets a resumed run go on with its next
// milestone. Least form: the milestones issue adds rewards and events.

namespace Vellgate::Persistence::Save {
struct MilestoneCollection;
}

namespace Vellgate::Level {

class IMilestoneManager {
public:
    virtual ~IMilestoneManager() = default;
    virtual Persistence::Save::MilestoneCollection GetCurrentSaveData() const = 0;
    // The run has ended (after its payout): the next run starts afresh.
    virtual void EndRun() = 0;
};

} // namespace Vellgate::Level
