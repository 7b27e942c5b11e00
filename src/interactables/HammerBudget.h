#pragma once
// The counts a hammer spawner weighs before placing a hammer: crates of the
// current drone delivery already opened, hammers in the wallet and
// collected in this run so far, the run's seconds in the level and the
// seconds of runs finished earlier on the same UTC day, and the drone
// delivery's limits.

namespace Vellgate::Interactables {

struct HammerBudget {
    int openedCrates = 0;
    int walletHammers = 0;
    int runHammers = 0;
    float secondsSpentInLevel = 0.0f;
    float dailySecondsInRun = 0.0f;
    int maxHammerSpawnsAtOneTime = 0;
    int crateCount = 0;
};

} // namespace Vellgate::Interactables
