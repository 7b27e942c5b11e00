#pragma once
// The counters of one run (score, distance, currencies, revives) as the run
// state and the end-of-run code use them. Least form: the run-data issue
// adds the counters and their statistics.

#include <optional>

namespace Vellgate::Run {

class IRunData {
public:
    virtual ~IRunData() = default;
    // The player quit the run.
    virtual void RunQuit() = 0;
    // The run ended by the getaway drone rather than by a fatal hit.
    virtual void RunCompleted() = 0;
    // Counts the coin bags placed behind characterPositionZ that were not
    // picked up.
    virtual void CalculateMissedCoinBags(float characterPositionZ) = 0;
    virtual void SaveStatsStoppedRun(bool updatePowerups) = 0;
    virtual void LogEndOfRun(std::optional<bool> isNewHighscore, int characterLevelBeforeXp) = 0;
};

} // namespace Vellgate::Run
