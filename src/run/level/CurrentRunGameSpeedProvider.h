#pragma once
// The game speed every part of the game receives as IGameSpeedProvider: it
// forwards to the speed provider of the run currently prepared. Its state
// is class-wide, so every instance sees the same run, and a subscription
// made once keeps receiving the speed events of each new run's provider.
//
// Preparing a run detaches from the previous run's provider first, so a
// run that ended without reaching its game over (given up from the menu)
// does not leave its provider's events forwarded a second time.
//
// Events: onGameSpeedChanged / onRunningSpeedChanged re-raise the source's.
//
// Fails: reading or overriding the speed with no prepared run throws
// InvalidOperationError("No run is prepared."); OnPreparingRun with an
// admin that is not a speed provider throws ArgumentError("provider").

#include "run/level/IGameSpeedProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class IGameSpeedProviderAdmin;

class CurrentRunGameSpeedProvider final : public IGameSpeedProvider {
public:
    static void OnPreparingRun(IGameSpeedProviderAdmin& provider);
    static void OnDestroyingRun();
    // The current run's provider, or null.
    static IGameSpeedProvider* source();

    Engine::EventView<float> onGameSpeedChanged() override;
    Engine::EventView<float> onRunningSpeedChanged() override;
    float gameSpeed() const override { return Source().gameSpeed(); }
    float preOverrideGameSpeed() const override { return Source().preOverrideGameSpeed(); }
    float runningSpeed() const override { return Source().runningSpeed(); }
    void OverrideGameSpeed(float targetSpeed, float transitionTime) override {
        Source().OverrideGameSpeed(targetSpeed, transitionTime);
    }
    void OverrideGameSpeedContinuously(float targetSpeed) override {
        Source().OverrideGameSpeedContinuously(targetSpeed);
    }
    void EndOverride(float transitionTime) override { Source().EndOverride(transitionTime); }
    float minSpeed() const override { return Source().minSpeed(); }
    float maxSpeed() const override { return Source().maxSpeed(); }
    float normalizedSpeed() const override { return Source().normalizedSpeed(); }
    float EstimatedRunSpeedForTime(float gameTime) const override {
        return Source().EstimatedRunSpeedForTime(gameTime);
    }

    // Detaches from the source.
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<CurrentRunGameSpeedProvider>& t);

private:
    static IGameSpeedProvider& Source();
};

} // namespace Vellgate::Run::Level
