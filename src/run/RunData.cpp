#include "run/RunData.h"

namespace Vellgate::Run {

void RunData::SaveStatsStoppedRun(bool updatePowerups) {
    (void)updatePowerups;
    _statsSaved = true;
}

void RunData::LogEndOfRun(std::optional<bool> isNewHighscore, int characterLevelBeforeXp) {
    (void)isNewHighscore;
    (void)characterLevelBeforeXp;
    _endLogged = true;
}

} // namespace Vellgate::Run
