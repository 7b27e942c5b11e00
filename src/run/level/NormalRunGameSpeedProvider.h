#pragma once
// The game-speed schedule of the normal run. During the tutorial (the
// current run's level is a TutorialLevel) the schedule stands still and
// only a running override transition advances; otherwise the intervals
// progress faster by the accumulated AccelerationIncreaseBonusEffect
// (a bonus of 0.2 makes every interval come 20 % sooner).
//
// Fails: as GameSpeedProvider; a null bonus-effect service throws
// ArgumentNullError("bonusEffectService").

#include "run/level/GameSpeedProvider.h"

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Run::Level {

class NormalRunGameSpeedProvider final : public GameSpeedProvider {
public:
    NormalRunGameSpeedProvider(const GameSpeedSettings* gameSpeedSettings, std::shared_ptr<IRunProvider> runProvider,
                               std::shared_ptr<Crew::IBonusEffectService> bonusEffectService);

    void DoUpdate(float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<NormalRunGameSpeedProvider>& t);

protected:
    void UpdateIntervalProgress(float deltaProgress) override;

private:
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
};

} // namespace Vellgate::Run::Level
