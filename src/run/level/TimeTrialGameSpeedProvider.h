#pragma once
// The time trial's speed. A run starts at the settings' minimum (or at a
// resumed run's saved speed); each frame the speed loses decay of itself
// per second, never below the minimum (a boosted speed falls fastest right
// after its boost); a speed boost adds boost, up to the maximum; a stumble
// multiplies the speed by the stumble factor, never below the minimum.
// Boosts and stumbles change the speed the next update publishes.
// Overrides of powerups and obstacles are ignored: they hold no speed here.
// The estimate for any time is the minimum.
//
// Events: onGameSpeedChanged and onRunningSpeedChanged, in that order, on
// every DoUpdate with the new speed, changed or not. InitializeSpeed raises
// nothing. Nothing allocates after construction.
//
// Fails: null settings throw ArgumentNullError("speedSettings").

#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class TimeTrialSpeedSettings;

class TimeTrialGameSpeedProvider final : public IGameSpeedProvider, public IGameSpeedProviderAdmin {
public:
    explicit TimeTrialGameSpeedProvider(const TimeTrialSpeedSettings* speedSettings);
    ~TimeTrialGameSpeedProvider() override;

    // IGameSpeedProviderAdmin
    void InitializeSpeed(const Persistence::Save::ResumeRunSaveData* resumeData) override;
    void DoUpdate(float deltaTime) override;
    Persistence::Save::GameSpeedCollection GetCurrentSpeedSettings() const override;

    // IGameSpeedProvider
    Engine::EventView<float> onGameSpeedChanged() override { return _onGameSpeedChanged.view(); }
    Engine::EventView<float> onRunningSpeedChanged() override { return _onRunningSpeedChanged.view(); }
    float gameSpeed() const override { return _gameSpeed; }
    float preOverrideGameSpeed() const override { return _gameSpeed; }
    float runningSpeed() const override { return _runningSpeed; }
    void OverrideGameSpeed(float, float) override {}
    void OverrideGameSpeedContinuously(float) override {}
    void EndOverride(float) override {}
    float minSpeed() const override;
    float maxSpeed() const override;
    float normalizedSpeed() const override;
    float EstimatedRunSpeedForTime(float) const override { return minSpeed(); }

    void ActivateSpeedBoost();
    void Stumble();
    // The speed boosts, stumbles and the decay act on.
    float baseTargetSpeed() const { return _baseTargetSpeed; }

    static void Reflect(Engine::TypeBuilder<TimeTrialGameSpeedProvider>& t);

private:
    const TimeTrialSpeedSettings* _speedSettings;
    Engine::Event<float> _onGameSpeedChanged;
    Engine::Event<float> _onRunningSpeedChanged;
    float _gameSpeed = 0.0f;
    float _runningSpeed = 0.0f;
    float _baseTargetSpeed = 0.0f;
};

} // namespace Vellgate::Run::Level
