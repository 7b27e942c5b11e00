// The side widget mover and the race-clock label.

#include "core/util/RectTransformExtensions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/GameTimer.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Vellgate::UI::Run::GameTimer;
using Vellgate::UI::Run::SideWidgetMover;
using Vellgate::UI::Run::SideWidgetMoverSettings;

// Runs the frames a mover needs. The runtime is declared before the tween manager because the
// manager takes the runtime's loop in its initialiser, and members are built in declaration order.
// The target is bound by reference and created last, once both exist.
struct MoverRig {
    MoverRig() : target(*Engine::RectTransform::Of(Engine::RectTransform::Create("Counter"))) {
        // Straight lines from 0 to 1 make the position proportional to the elapsed time, so the
        // half-way check below can expect 75 of 150.
        settings._animationIn = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        settings._animationOut = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }
    float x() const { return target.anchoredPosition().x; }
    Engine::Runtime runtime; // 1/60 s frames
    Engine::TweenManager tweens{&runtime.loop()};
    SideWidgetMoverSettings settings;
    Engine::RectTransform& target;
};

TEST(SideWidgetMoverTest, DefaultsAreInAtZeroOutAt150OverAThirdOfASecond) {
    const SideWidgetMoverSettings settings;
    EXPECT_EQ(settings.posIn(), 0.0f);
    EXPECT_EQ(settings.posOut(), 150.0f);
    EXPECT_EQ(settings.defaultDuration(), 0.3f);
}

TEST(SideWidgetMoverTest, SlidesToTheSideItIsToldAndTakesTheVisibilityAtOnce) {
    struct Row {
        const char* name;
        bool visible;
        std::optional<float> duration;
        // Duration times 60: 0.3 s gives 18 and 0.5 s gives 30. A 0 marks the rows whose end must
        // be reached without running a frame.
        int framesToEnd; // at 1/60 s
        float endX;
    };
    const Row rows[] = {
        {"in over the default 0.3 s", true, std::nullopt, 18, 0.0f},
        {"out over the default 0.3 s", false, std::nullopt, 18, 150.0f},
        {"in over a given 0.5 s", true, 0.5f, 30, 0.0f},
        {"out at once with duration 0", false, 0.0f, 0, 150.0f},
        {"in at once with a negative duration", true, -1.0f, 0, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MoverRig rig;
        // Starts on the side opposite to the one asked for, so that reaching endX proves a
        // movement and not a leftover position.
        Vellgate::Core::Util::RectTransformExtensions::SetAnchorPosX(rig.target, row.visible ? 150.0f : 0.0f);
        SideWidgetMover mover(rig.target, rig.settings);
        // Sets the opposite state first, because otherwise the check after Move could pass without
        // Move changing anything.
        mover.setVisible(!row.visible);
        auto tween = mover.Move(row.visible, row.duration);
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(mover.visible(), row.visible) << "before the slide ends";
        if (row.framesToEnd == 0) {
            EXPECT_EQ(rig.x(), row.endX) << "placed at once";
            continue;
        }
        rig.runtime.RunFrames(row.framesToEnd / 2);
        EXPECT_NEAR(rig.x(), 75.0f, 3.0f) << "half way, linear";
        // Runs the second half plus one spare frame, 9 + 10 = 19 for an 18-frame slide, so that
        // rounding in the summed frame times cannot leave the slide just short of its end.
        rig.runtime.RunFrames(row.framesToEnd - row.framesToEnd / 2 + 1);
        EXPECT_EQ(rig.x(), row.endX);
    }
}

TEST(SideWidgetMoverTest, ANewMoveKillsTheRunningSlide) {
    MoverRig rig;
    SideWidgetMover mover(rig.target, rig.settings);
    Vellgate::Core::Util::RectTransformExtensions::SetAnchorPosX(rig.target, 150.0f);
    auto in = mover.Move(true);
    // Six frames are 0.1 s, so the 0.3 s slide in is still running when the second move replaces
    // it.
    rig.runtime.RunFrames(6);
    auto out = mover.Move(false);
    EXPECT_FALSE(in->isActive());
    // Half a second outlasts both slides. If the first one were still alive, it would have had
    // time to pull the widget towards 0.
    rig.runtime.RunFrames(30);
    EXPECT_EQ(rig.x(), 150.0f) << "the slide in no longer pulls it back";
    EXPECT_FALSE(mover.visible());
}

TEST(GameTimerTest, ShowsHundredthsCutDownAndRaisesUpdatedOnlyOnAChange) {
    Engine::Runtime runtime;
    Engine::SceneObject* object = Engine::RectTransform::Create("Timer");
    Engine::Label* label = object->AddComponent<Engine::Label>();
    GameTimer* timer = object->AddComponent<GameTimer>();
    int updates = 0;
    auto counted = timer->updated().Subscribe([&updates] { ++updates; });
    struct Row {
        float value;
        const char* shown;
        // A running total and not a count for the row alone: the rows share one timer, so their
        // order matters.
        int updates;
    };
    const Row rows[] = {
        {12.3456f, "0:12.34", 1}, {12.3499f, "0:12.34", 1}, // the same hundredth: nothing happens
        {12.35f, "0:12.35", 2},   {61.5f, "1:01.50", 3},    {0.0f, "0:00.00", 4},
    };
    for (const Row& row : rows) {
        // Digits past the hundredths are dropped, not rounded: 12.3456 shows 12.34, where rounding
        // would show 12.35. From 60 s on the minutes are split off, so 61.5 shows 1:01.50.
        timer->SetTime(row.value);
        EXPECT_EQ(label->text(), row.shown) << row.value;
        EXPECT_EQ(updates, row.updates) << row.value;
    }
    // Raises the event by hand with the time unchanged, which takes the total from 4 to 5.
    timer->InvokeUpdated();
    EXPECT_EQ(updates, 5);
}

} // namespace
