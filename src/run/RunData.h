#pragma once
// The counters of one run. Least form: it records what the run state and
// the end-of-run code told it, which is all they rely on today; the
// run-data issue adds score, distance, currencies and statistics.

#include "run/IRunData.h"

#include <optional>

namespace Vellgate::Run {

class RunData : public IRunData {
public:
    void RunQuit() override { _quit = true; }
    void RunCompleted() override { _completed = true; }
    void CalculateMissedCoinBags(float characterPositionZ) override { _missedCoinBagsCheckedAt = characterPositionZ; }
    void SaveStatsStoppedRun(bool updatePowerups) override;
    void LogEndOfRun(std::optional<bool> isNewHighscore, int characterLevelBeforeXp) override;

    bool quit() const { return _quit; }
    bool completed() const { return _completed; }
    // Where the missed coin bags were last counted, if ever.
    std::optional<float> missedCoinBagsCheckedAt() const { return _missedCoinBagsCheckedAt; }

private:
    bool _quit = false;
    bool _completed = false;
    bool _statsSaved = false;
    bool _endLogged = false;
    std::optional<float> _missedCoinBagsCheckedAt;
};

} // namespace Vellgate::Run
