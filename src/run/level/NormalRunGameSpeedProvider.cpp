/*
 * Bends the shared speed schedule at two points: one override decides per frame whether the base
 * update runs at all, the other scales the progress handed on to the base. The bonus is read anew
 * at every progress step, so nothing here has to be told when it changes.
 */
#include "run/level/NormalRunGameSpeedProvider.h"

#include "crew/AccelerationIncreaseBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/Run.h"
#include "run/level/TutorialLevel.h"

namespace Vellgate::Run::Level {

NormalRunGameSpeedProvider::NormalRunGameSpeedProvider(const GameSpeedSettings* gameSpeedSettings,
                                                       std::shared_ptr<IRunProvider> runProvider,
                                                       std::shared_ptr<Crew::IBonusEffectService> bonusEffectService)
    : GameSpeedProvider(gameSpeedSettings, std::move(runProvider)), _bonusEffectService(std::move(bonusEffectService)) {
    // Tests the member, because the parameter has been moved from and is empty by now.
    if (!_bonusEffectService) throw Engine::ArgumentNullError("bonusEffectService");
}

void NormalRunGameSpeedProvider::DoUpdate(float deltaTime) {
    Run* run = currentRun();
    // Without a current run the base update still goes ahead; only a tutorial level holds it back.
    if (run && dynamic_cast<const TutorialLevel*>(run->level())) {
        // The base update is skipped here, so a running transition has to be advanced by hand or
        // it would hang until the tutorial ends.
        if (adjustingSpeedForOverride()) AdvanceOverrideTransition(deltaTime);
        return;
    }
    GameSpeedProvider::DoUpdate(deltaTime);
}

void NormalRunGameSpeedProvider::UpdateIntervalProgress(float deltaProgress) {
    const float bonus = _bonusEffectService->GetAccumulativeEffect<Crew::AccelerationIncreaseBonusEffect, float>();
    // With a bonus of 0.2 a step of 0.05 becomes 0.06; a bonus of 0 leaves it unchanged.
    GameSpeedProvider::UpdateIntervalProgress(deltaProgress * (1.0f + bonus));
}

void NormalRunGameSpeedProvider::Reflect(Engine::TypeBuilder<NormalRunGameSpeedProvider>& t) {
    t.Name("NormalRunGameSpeedProvider")
        .Base<GameSpeedProvider>()
        .Implements<IGameSpeedProvider>()
        .Implements<IGameSpeedProviderAdmin>()
        .Implements<IGameSpeedProviderDebug>();
}

} // namespace Vellgate::Run::Level
