/*
 * Supplies a scriptable challenge event and a fixture that advances the engine one fixed frame at
 * a time. A test fills an event with goals, hands its address to the object under test, then steps
 * frames and inspects the scene. The event computes almost nothing: apart from the goal lists and
 * the comparison, its answers are constants or public fields the test writes. Routine state and
 * the time scale are shared between tests, so the fixture resets them around each one.
 */
#pragma once
// The challenge HUD's test bed: the runtime on a headless clock of 1/64 s
// frames with a tween manager, and a challenge event whose goals, medals
// and earned medal the test sets (more is better unless told otherwise).

#include "TestMedal.h"
#include "core/app/RoutineUtil.h"
#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "liveops/events/IChallengeEventOf.h"
#include "liveops/events/IMedal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {

// One fixed goal. The medal is borrowed, so it must outlive the goal, and the reward list stays
// empty.
template <class T>
class TestGoal final : public LiveOps::Events::IChallengeEventGoalOf<T> {
public:
    TestGoal(T value, const LiveOps::Events::IMedal* medal, std::string text)
        : _value(value), _medal(medal), _text(std::move(text)) {}
    T value() const override { return _value; }
    const LiveOps::Events::IMedal* medal() const override { return _medal; }
    const std::vector<Economy::Loot>& rewards() const override { return _rewards; }
    const std::string& text() const override { return _text; }
    std::string ToString() const override { return _text; }

private:
    T _value;
    const LiveOps::Events::IMedal* _medal;
    std::string _text;
    std::vector<Economy::Loot> _rewards;
};

template <class T>
class TestChallengeEvent final : public LiveOps::Events::IChallengeEventOf<T> {
public:
    using Goal = LiveOps::Events::IChallengeEventGoalOf<T>;
    // Held by pointer so that goals already handed out keep their addresses when a later AddGoal
    // makes the vector grow.
    std::vector<std::unique_ptr<TestGoal<T>>> goals;
    const LiveOps::Events::IMedal* earned = nullptr;
    bool lowerIsBetter = false;
    std::optional<Core::Util::TimePeriod> activePeriod;
    // Not derived from goals: it stays null until a test sets it, whatever AddGoal has added.
    const Goal* nextGoal = nullptr;
    Engine::DateTime nextRefresh{};

    void AddGoal(T value, const LiveOps::Events::IMedal* medal, std::string text) {
        goals.push_back(std::make_unique<TestGoal<T>>(value, medal, std::move(text)));
    }

    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override { return activePeriod; }
    std::string challengeType() const override { return "Test"; }
    std::string newAttemptsReminderKey() const override { return {}; }
    int freeAttemptsAmount() const override { return 1; }
    int attemptsMadeToday() const override { return 0; }
    Engine::DateTime nextAttemptsRefresh() const override { return nextRefresh; }
    // Goals come back in the order they were added, never sorted, so a test chooses the order the
    // panel sees. The pointers are valid only while this event lives.
    std::vector<const LiveOps::Events::IChallengeEventGoal*> GetGoals() const override {
        std::vector<const LiveOps::Events::IChallengeEventGoal*> all;
        for (const auto& goal : goals)
            all.push_back(goal.get());
        return all;
    }
    const Goal* GetNextGoal() const override { return nextGoal; }
    std::optional<std::string> GetPersonalBest() const override { return std::nullopt; }
    const LiveOps::Events::IMedal* GetEarnedMedal() const override { return earned; }
    std::vector<Economy::CurrencyItem> GetAttemptCost() const override { return {}; }
    float GetProgress() const override { return 0.0f; }
    std::shared_ptr<Run::ChallengeGameMode> gameMode() override { return nullptr; }
    bool showPlayAttemptsImpact() const override { return false; }
    void MarkAttemptsImpactPlayed() override {}
    void UpdateEventData() override {}
    void IncrementAttempts() override {}
    std::string challengeNameKey() const override { return {}; }
    bool attemptsFullyRegained() const override { return false; }
    // The attempt is dropped and earned stays as it was; a test that needs a medal held sets the
    // field itself.
    bool RecordAttempt(T) override { return false; }
    std::vector<const Goal*> GetTypedGoals() const override {
        std::vector<const Goal*> all;
        for (const auto& goal : goals)
            all.push_back(goal.get());
        return all;
    }
    const Goal* GetGoalForValue(T) const override { return nullptr; }
    std::string FormatValue(T) const override { return {}; }
    float GetProgress(T, T, T) const override { return 0.0f; }
    // Strict either way, so a tie is not better: 200 against 200 gives false. With lowerIsBetter
    // set, 75 beats 80.
    bool IsBetter(T value, T otherValue) const override {
        return lowerIsBetter ? value < otherValue : value > otherValue;
    }
    // Overwrites the caller's result with zero even though it reports that there is no best.
    bool TryGetPersonalBest(T& result) const override {
        result = T{};
        return false;
    }
};

class ChallengeHudFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 64.0f;

    ChallengeHudFixture() { Vellgate::Core::App::RoutineUtil::ResetForTests(); }
    // The body runs before the members are destroyed, so the runtime shuts down while the tween
    // manager and medals still exist. Without the last line, a test's slow motion would carry over
    // into the next one.
    ~ChallengeHudFixture() override {
        runtime.Shutdown();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::setTimeScale(1.0f);
    }

    Engine::RectTransform& Element(const std::string& name, Engine::Transform* parent = nullptr) {
        return *Engine::RectTransform::Of(Engine::RectTransform::Create(name, parent));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.RunFrame();
    }
    // Rounds up to whole frames: 0.2 s is 12.8 frames and gives 13, while 0.5 s gives exactly 32.
    // The small subtraction keeps float error just above a whole number from adding a frame.
    static int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds / Frame - 1e-4f)); }

    // Must stay above tweens, which takes the address of this runtime's loop and has to be
    // destroyed first. The step must match Frame, or FramesOf would miscount.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>(1.0 / 64.0)};
    Engine::TweenManager tweens{&runtime.loop()};
    TestMedal bronze{"Bronze", 1};
    TestMedal silver{"Silver", 2};
    TestMedal gold{"Gold", 3};
};

} // namespace Vellgate::Tests
