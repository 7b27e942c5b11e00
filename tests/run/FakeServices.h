/*
 * Gives a test level speed and level time that hold still until it changes them. The speed queries
 * read public fields, and both speed events come from one publisher. Writing a field publishes
 * nothing, so a test that wants listeners told has to publish the event itself. The clock keeps
 * scale and time in two event variables: code under test reads them through the interface, while
 * the test moves them with SetScale and Advance. Override and modifier requests are dropped.
 */
#pragma once
// A game speed and a game clock the test sets by hand.
#include "core/values/EventVariableFloat.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"

namespace RunTest {

class SpeedSource : public Vellgate::Run::Level::IGameSpeedProvider {
public:
    float speed = 10.0f, min = 10.0f, max = 20.0f;
    Engine::EventView<float> onGameSpeedChanged() override { return changed.view(); }
    Engine::EventView<float> onRunningSpeedChanged() override { return changed.view(); }
    float gameSpeed() const override { return speed; }
    float preOverrideGameSpeed() const override { return speed; }
    float runningSpeed() const override { return speed; }
    void OverrideGameSpeed(float, float) override {}
    void OverrideGameSpeedContinuously(float) override {}
    void EndOverride(float) override {}
    float minSpeed() const override { return min; }
    float maxSpeed() const override { return max; }
    // Fixed at 0 whatever the fields say: a speed of 15 between 10 and 20 still gives 0.
    float normalizedSpeed() const override { return 0.0f; }
    float EstimatedRunSpeedForTime(float) const override { return speed; }
    Engine::Event<float> changed;
};

// timeScale and time move only when the test says so.
class ManualGameTime : public Vellgate::Run::Level::IGameTime {
public:
    float GetTimeScale() const override { return _scale.value(); }
    void AddTimeModifier(float, float, Vellgate::Core::Util::Easings::Functions) override {}
    void AddTimeModifier(float, float, float, Vellgate::Core::Util::Easings::Functions) override {}
    void AddTimeModifier(float, float, float, const Engine::AnimationCurve&) override {}
    void RemoveTimeModifiers() override {}
    void Update() override {}
    Vellgate::Core::Values::EventVariableFloat& baseTimeScale() override { return _scale; }
    const Vellgate::Core::Values::IEventVariable<float>& timeScale() const override { return _scale; }
    const Vellgate::Core::Values::IEventVariable<float>& time() const override { return _time; }
    // Stays 0 even after Advance, so code that adds up deltas stands still.
    float deltaTime() const override { return 0.0f; }
    // Adds the seconds unscaled: at scale 0.5, Advance(2) still moves time by 2.
    void Advance(float seconds) { _time.setValue(_time.value() + seconds); }
    void SetScale(float scale) { _scale.setValue(scale); }

private:
    Vellgate::Core::Values::EventVariableFloat _scale{1.0f};
    Vellgate::Core::Values::EventVariableFloat _time{0.0f};
};

} // namespace RunTest
