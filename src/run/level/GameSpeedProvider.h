#pragma once
// Computes a game mode's speed from its GameSpeedSettings. The speed
// follows the intervals one after another: an interval's change starts once
// the run's interval progress has passed its startRunTime and the change
// before it has ended, and lasts its changeTime of progress. On top of
// that: a runner in danger runs DangerSpeedReduction slower (never below
// the initial speed), and overrides hold the speed for powerups and jump
// pads, entered and left through eased transitions. Intervals keep
// progressing under an override, so leaving one leads to the schedule's
// speed of that moment.
//
// The current run (for the danger state) comes from the run provider; with
// no run or no runner the speed is not lowered.
//
// Events: see IGameSpeedProvider. InitializeSpeed raises nothing;
// OverrideGameSpeedContinuously raises nothing and no update raises
// anything while it holds, until EndOverride's transition runs.
//
// Settings without intervals keep the initial speed for the whole run (and
// maxSpeed is the initial speed).
//
// Fails: null settings throw ArgumentNullError("gameSpeedSettings").

#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameSpeedProviderDebug.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
struct GameSpeedCollection;
}

namespace Vellgate::Run {
class IRunProvider;
class Run;
} // namespace Vellgate::Run

namespace Vellgate::Run::Level {

class GameSpeedInterval;
class GameSpeedSettings;

class GameSpeedProvider : public IGameSpeedProvider, public IGameSpeedProviderAdmin, public IGameSpeedProviderDebug {
public:
    static constexpr float DangerSpeedReduction = 3.0f;

    GameSpeedProvider(const GameSpeedSettings* gameSpeedSettings, std::shared_ptr<IRunProvider> runProvider);
    ~GameSpeedProvider() override;

    // IGameSpeedProvider
    Engine::EventView<float> onGameSpeedChanged() override { return _onGameSpeedChanged.view(); }
    Engine::EventView<float> onRunningSpeedChanged() override { return _onRunningSpeedChanged.view(); }
    float gameSpeed() const override { return _gameSpeed; }
    float preOverrideGameSpeed() const override;
    float runningSpeed() const override { return _runningSpeed; }
    void OverrideGameSpeed(float targetSpeed, float transitionTime) override;
    void OverrideGameSpeedContinuously(float targetSpeed) override;
    void EndOverride(float transitionTime) override;
    float minSpeed() const override;
    float maxSpeed() const override;
    float normalizedSpeed() const override;
    float EstimatedRunSpeedForTime(float gameTime) const override;

    // IGameSpeedProviderAdmin. A resume record whose speed part is missing or
    // not resumable (IsResumable) starts the run afresh; an override still in
    // force is left as it is either way.
    void InitializeSpeed(const Persistence::Save::ResumeRunSaveData* resumeData) override;
    void DoUpdate(float deltaTime) override;
    Persistence::Save::GameSpeedCollection GetCurrentSpeedSettings() const override;

    // IGameSpeedProviderDebug
    void DebugIncreaseSpeed() override;
    void DebugDecreaseSpeed() override;

    // Whether a saved speed state can be resumed: its speed is finite and
    // within [minSpeed, maxSpeed].
    bool IsResumable(const Persistence::Save::GameSpeedCollection& saved) const;

    bool adjustingSpeedForOverride() const { return _adjustingSpeedForOverride; }
    bool gameSpeedOverridden() const { return _gameSpeedOverridden; }
    int nextSpeedIntervalIndex() const { return _nextSpeedIntervalIndex; }
    const GameSpeedInterval* nextSpeedInterval() const;
    // Null at the first interval.
    const GameSpeedInterval* previousSpeedInterval() const;
    float nextSpeedStartRunTime() const;
    float nextSpeedChangeDuration() const;
    const GameSpeedSettings& gameSpeedSettings() const { return *_gameSpeedSettings; }

    // Debug: every run starts at debugRunSpeed and the speed never changes.
    // Set only by the debug bindings of a development build.
    static bool debugStartSpeedEnabled() { return _debugStartSpeedEnabled; }
    static void setDebugStartSpeedEnabled(bool value) { _debugStartSpeedEnabled = value; }
    static float debugRunSpeed() { return _debugRunSpeed; }
    static void setDebugRunSpeed(float value) { _debugRunSpeed = value; }
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<GameSpeedProvider>& t);

protected:
    virtual void UpdateIntervalProgress(float deltaProgress);
    // Advances a running override transition by deltaTime.
    void AdvanceOverrideTransition(float deltaTime);
    // The prepared or running run, or null.
    Run* currentRun() const;

private:
    void SetToInitialSpeed();
    void SetResumedSpeed(const Persistence::Save::GameSpeedCollection& saved);
    void UpdateGameSpeed(float newSpeed, bool updateRunningSpeed);
    float Interpolate(float from, float to, float fraction) const;
    int intervalCount() const;

    Engine::Event<float> _onGameSpeedChanged;
    Engine::Event<float> _onRunningSpeedChanged;
    float _gameSpeed = 0.0f;
    float _runningSpeed = 0.0f;
    bool _adjustingSpeedForOverride = false;
    float _baseTargetSpeed = 0.0f;
    int _nextSpeedIntervalIndex = 0;
    float _currentSpeedChangeTime = 0.0f;
    float _totalIntervalProgress = 0.0f;
    float _currentOverrideTime = 0.0f;
    float _preOverrideGameSpeed = 0.0f;
    bool _endingOverride = false;
    float _adjustingGameSpeedTime = 0.0f;
    float _adjustingGameSpeedStartSpeed = 0.0f;
    float _adjustingGameSpeedTargetSpeed = 0.0f;
    bool _gameSpeedOverridden = false;
    static inline bool _debugStartSpeedEnabled = false;
    static inline float _debugRunSpeed = 12.5f;
    const GameSpeedSettings* _gameSpeedSettings;
    std::shared_ptr<IRunProvider> _runProvider;
};

} // namespace Vellgate::Run::Level
