// The pulsing components on an injected real-time stopwatch (also at time
// scale 0), the tween-driven pulse and glow, the one-shot scale and fade,
// the upgrade flash and punch, the panel moved in and out,
// and ClickEffect and TapOrHoldButton pressed through the event system.
#include "EffectsFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/core/ClickEffect.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/GraphicAlphaPulse.h"
#include "ui/core/ScaleAndFadeGraphic.h"
#include "ui/core/TapOrHoldButton.h"
#include "ui/core/UIFadeTween.h"
#include "ui/core/UIPositionTween.h"
#include "ui/core/UIRotateTween.h"
#include "ui/core/UIScaleTween.h"
#include "ui/core/UIStarEffect.h"
#include "ui/core/UpgradeEffect.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// One frame at 60 fps in milliseconds, about 16.67. It is handed to Frame and Frames as real time,
// which drives the stopwatch components; the game-time step belongs to the fixture.
constexpr double FrameMs = 1000.0 / 60.0;

// Uses the fixture's default game step, which the tests below count as 1/60 s a frame. Tests that
// need another step derive their own fixture and pass it to the constructor.
class TweenEffectTest : public EffectsFixture {};

TEST_F(TweenEffectTest, FadePulseReturnsToItsStartColourOncePerRealSecondAtTimeScaleZero) {
    Engine::Time::setTimeScale(0.0f);
    Engine::SceneObject* e = Element("Star");
    // The object is switched off while the component is added and set up, so that activation finds
    // the durations and targets already in place. The same order is used wherever a component
    // reads its fields as it wakes.
    e->SetActive(false);
    Engine::Image* image = ImageOn(e, Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    auto* fade = e->AddComponent<UIFadeTween>();
    fade->_targetAplha = 0.2f;
    fade->_durationOut = 500.0f;
    fade->_durationIn = 500.0f;
    e->SetActive(true);

    std::vector<double> backAtStart;
    // Guards against counting one return several times. The image rests on its start colour before
    // the pulse begins, so a return counts after the alpha has been seen below 1, and the flag is
    // cleared again with each hit.
    bool away = false;
    // 200 frames are 3333 ms. Three cycles of 500 + 500 ms end by 3000 ms, or by 3200 ms with the
    // permitted overrun, while a fourth cannot end before about 4000 ms.
    for (int i = 0; i < 200; ++i) {
        Frame(FrameMs);
        if (image->color().a < 1.0f) away = true;
        if (away && image->color() == fade->startFade()) {
            backAtStart.push_back(realMs);
            away = false;
        }
    }
    ASSERT_EQ(backAtStart.size(), 3u) << "200 frames of 1/60 s hold three returns";
    for (std::size_t k = 0; k < backAtStart.size(); ++k) {
        const double due = 1000.0 * static_cast<double>(k + 1);
        EXPECT_GE(backAtStart[k], due - 4 * FrameMs) << k;
        // The slack grows with the cycle because overruns add up: a cycle has two steps of up to
        // two late frames each, so the third return may come 4 * 3 = 12 frames, or 200 ms, late.
        EXPECT_LE(backAtStart[k], due + 4 * FrameMs * static_cast<double>(k + 1))
            << "each step may overrun by two frames";
    }
    // With game time still at 0, the three returns can have come from nothing but the real-time
    // stopwatch.
    EXPECT_EQ(Engine::Time::time(), 0.0f) << "no game time passed";
}

TEST_F(TweenEffectTest, ZeroMillisecondStepShowsItsTargetOnItsFirstFrame) {
    Engine::SceneObject* e = Element("Pulse");
    e->SetActive(false);
    e->transform()->setLocalScale(Engine::Vector3(1.0f));
    // No duration is assigned, so the test rests on the defaults being zero. A share worked out as
    // elapsed over duration would then be 0/0, a NaN that would spread into the scale.
    auto* scale = e->AddComponent<UIScaleTween>();
    scale->_targetScale = Engine::Vector3(2.0f);
    e->SetActive(true);
    EXPECT_NEAR(e->transform()->localScale().x, 2.0f, 1e-5f) << "no 0/0 blend";
    Frames(3, FrameMs);
    // With steps of no length the scale may stand at either end after any frame, so the check asks
    // for a finite number and not for a particular value.
    EXPECT_TRUE(std::isfinite(e->transform()->localScale().x));
}

TEST_F(TweenEffectTest, SpinTurnsByAxisTimesSpeedEveryFrameAndDisablingRestores) {
    Engine::SceneObject* e = Element("Spinner");
    e->SetActive(false);
    e->transform()->setLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, 10.0f));
    auto* spin = e->AddComponent<UIRotateTween>();
    spin->_speed = 2.0f;
    spin->_axis = Engine::Vector3(0.0f, 0.0f, 1.0f);
    e->SetActive(true);
    // Runs one frame ahead of the measurement, so that the start-up after activation stays out of
    // the angle difference.
    Frame(FrameMs);
    // Speed 2 is 2 degrees a frame: 120 degrees a second at 60 fps, 60 at 30.
    const struct {
        int framesPerSecond;
        float degreesInHalfASecond;
    } rates[] = {{60, 60.0f}, {30, 30.0f}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.framesPerSecond);
        const float before = e->transform()->localEulerAngles().z;
        // Half a second is 30 frames at 60 fps and 15 at 30 fps, giving 60 and 30 degrees. The
        // turn follows the frame count and not the elapsed time. The angle stays near 100 degrees
        // in all, so the plain subtraction never meets the wrap at 360.
        Frames(rate.framesPerSecond / 2, 1000.0 / rate.framesPerSecond);
        EXPECT_NEAR(e->transform()->localEulerAngles().z - before, rate.degreesInHalfASecond, 1e-2f);
    }
    // Disabling puts back the 10 degrees the object had before the spin, not the angle it had
    // reached.
    spin->setEnabled(false);
    EXPECT_NEAR(e->transform()->localEulerAngles().z, 10.0f, 1e-3f);
    Frames(3, FrameMs);
    EXPECT_NEAR(e->transform()->localEulerAngles().z, 10.0f, 1e-3f) << "the spin stopped";
}

TEST_F(TweenEffectTest, StarFadeSamplesTheSquaredShareAndEndsOnTargetOneFrameAfterItsTime) {
    Engine::SceneObject* e = Element("Star");
    e->SetActive(false);
    Engine::Image* image = ImageOn(e);
    auto* star = e->AddComponent<UIStarEffect>();
    star->_targetAplha = 0.0f;
    star->_targetScale = Engine::Vector3(0.5f);
    star->_durationOut = 400.0f;
    star->_durationIn = 1.0e9f; // the way back barely moves within the test
    e->SetActive(true);
    // Ten frames of 20 ms make 200 ms of the 400 ms fade: a share of 0.5, squared to 0.25. A
    // linear share would show 0.5 here.
    Frames(10, 20.0);
    EXPECT_FLOAT_EQ(star->percent(), 0.25f) << "at 200 ms";
    Frames(10, 20.0);
    EXPECT_FLOAT_EQ(star->percent(), 1.0f) << "at 400 ms the fade has not ended yet";
    // At 420 ms the elapsed time has passed the duration. The target is then written exactly and
    // the share drops to 0 for the way back, which is why alpha can be compared without a
    // tolerance.
    Frame(20.0);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_NEAR(e->transform()->localScale().x, 0.5f, 1e-6f);
    EXPECT_EQ(star->percent(), 0.0f) << "the way back started in the frame after 400 ms";
}

TEST_F(TweenEffectTest, UpgradeFlashFadesInAndPunchesOnceAndASecondCallRestartsBothFromTheStart) {
    Engine::SceneObject* e = Element("Upgrade");
    auto* group = e->AddComponent<Engine::CanvasGroup>();
    auto* effect = e->AddComponent<UpgradeEffect>();
    effect->_upgradeEffectGroup = group;
    effect->_colorAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    effect->DisplayUpgradeAnimation();
    // Read before any frame has run, so the call itself must write the start values instead of
    // leaving them to the first tween update.
    EXPECT_EQ((std::tuple{group->alpha(), e->transform()->localScale().x}), (std::tuple{0.0f, 1.0f}));
    // 0.65 s: one swing out by 0.5 and back, never below the start.
    float peak = 0.0f, least = 2.0f;
    // The punch peaks at half of 0.65 s, or 19.5 frames, so 20 frames just take in the top of the
    // swing. The starting values of peak and least lie outside the range of the swing and are
    // replaced by the first frame.
    for (int i = 0; i < 20; ++i) {
        Frame(FrameMs);
        peak = std::max(peak, e->transform()->localScale().x);
        least = std::min(least, e->transform()->localScale().x);
    }
    EXPECT_NEAR(peak, 1.5f, 0.01f);
    EXPECT_GE(least, 1.0f);
    // 20 frames are 0.333 s, and 0.333 / 0.65 is about 0.51. One frame is worth about 0.026 of
    // alpha, so the tolerance allows for a single frame of offset.
    EXPECT_NEAR(group->alpha(), 20.0f / 60.0f / 0.65f, 0.03f);
    // Called near the top of the swing on purpose. A punch that took the current scale of about
    // 1.5 as its base would end there and leave the object enlarged, so the restart has to return
    // to 1 first.
    effect->DisplayUpgradeAnimation();
    EXPECT_EQ((std::tuple{group->alpha(), e->transform()->localScale().x}), (std::tuple{0.0f, 1.0f}))
        << "restarted, the first tweens killed where they were";
    // 40 frames are 0.667 s, just past the 0.65 s of both tweens, so the end values can be
    // compared exactly.
    Frames(40, FrameMs);
    EXPECT_EQ((std::tuple{group->alpha(), e->transform()->localScale().x}), (std::tuple{1.0f, 1.0f}));
}

TEST_F(TweenEffectTest, APanelMovesOnlyToTheOtherPlaceAndAnInstantAskStopsTheMoveWhereItIs) {
    Engine::SceneObject* panel = Element("Panel");
    auto* rect = Engine::RectTransform::Of(panel);
    Engine::SceneObject* holder = Element("Holder");
    holder->SetActive(false);
    auto* tween = holder->AddComponent<UIPositionTween>();
    // The tween sits on a separate holder and moves the panel through this pointer. The holder can
    // therefore be switched off for set-up while the panel stays active.
    tween->_target = rect;
    tween->_inPosition = Engine::Vector2(0.0f, 0.0f);
    tween->_outPosition = Engine::Vector2(0.0f, -300.0f);
    tween->_animationCurveIn = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    holder->SetActive(true);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, -300.0f)) << "starts out";

    tween->SetState(false, false);
    EXPECT_FALSE(tween->isAnimating()) << "already out: nothing to do";
    tween->SetState(true, false);
    EXPECT_TRUE(tween->isAnimating());
    // 15 frames are 0.25 s, half of the default move time on a linear curve: from -300 to -150. A
    // frame moves the panel by 10 units, so a tolerance of 1 would show even one frame too many or
    // too few.
    Frames(15, FrameMs);
    EXPECT_NEAR(rect->anchoredPosition().y, -150.0f, 1.0f);
    // Asking again for the place it is heading to must neither restart the move nor end it.
    tween->SetState(true, false);
    EXPECT_TRUE(tween->isAnimating()) << "asked for where it is going: the move goes on";
    tween->SetState(false, false);
    Frames(5, FrameMs);
    EXPECT_LT(rect->anchoredPosition().y, -150.0f) << "turned back from where it was";
    // The panel is already on its way out, yet the instant request is not ignored as a repeat: it
    // ends the move and puts the panel on the out position without waiting for a frame.
    tween->SetState(false, true);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, -300.0f));
    tween->SetState(true, false);
    // 31 frames cover the half-second move of 30 frames with one to spare, and the move then
    // reports its end.
    Frames(31, FrameMs);
    EXPECT_FALSE(tween->isAnimating());
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
}

TEST_F(TweenEffectTest, AlphaPulseWaitsDimsWaitsBrightensThenPlaysBackward) {
    Engine::SceneObject* e = Element("Badge");
    Engine::Image* image = ImageOn(e);
    e->SetActive(false);
    auto* pulse = e->AddComponent<GraphicAlphaPulse>();
    pulse->_graphic = image;
    pulse->_duration = 1.0f;
    e->SetActive(true);
    // One frame of 1/60 s passes before the tween's first advance.
    auto alphaAt = [&](int frame) {
        // Frame numbers are absolute, so rounding in one check does not shift the next. The calls
        // have to come in rising order, because a number already passed runs no frame and returns
        // the present alpha.
        while (Engine::Time::frameCount() < frame)
            Frame(FrameMs);
        return image->color().a;
    };
    EXPECT_FLOAT_EQ(alphaAt(25), 1.0f) << "0.4 s: still waiting";
    // Ease out covers three quarters of the way in half the time, so alpha is about 0.25 here and
    // not 0.5.
    EXPECT_NEAR(alphaAt(60), 0.25f, 0.05f) << "1.0 s: half-way dimming (ease out)";
    EXPECT_NEAR(alphaAt(100), 0.0f, 1e-4f) << "1.67 s: dim";
    EXPECT_NEAR(alphaAt(181), 1.0f, 0.01f) << "3.0 s: bright again at the end of the pass";
    // The second pass is the first one mirrored at 3 s. At 4.23 s the pulse stands where it was at
    // 6 - 4.23 = 1.77 s, and at 5.8 s where it was at 0.2 s.
    EXPECT_NEAR(alphaAt(255), 0.0f, 1e-4f) << "4.23 s: backward through the dim wait";
    EXPECT_NEAR(alphaAt(350), 1.0f, 1e-4f) << "5.8 s: backward, in the first wait";
    // Keeps hold of the old sequence so that it can still be compared and questioned once the
    // component has moved on to a new one.
    const auto first = pulse->sequence();
    pulse->setEnabled(false);
    pulse->setEnabled(true);
    EXPECT_NE(pulse->sequence(), first);
    // If the old sequence stayed alive, two of them would write the same alpha in each frame.
    EXPECT_FALSE(first->isActive()) << "the previous pulse ended";
}

TEST_F(TweenEffectTest, GlowStartsOnceAndRestartsFromZeroAfterStop) {
    Engine::SceneObject* glowObject = Element("Glow");
    auto* canvas = glowObject->AddComponent<Engine::Canvas>();
    auto* group = glowObject->AddComponent<Engine::CanvasGroup>();
    auto* frame = Engine::RectTransform::Of(Element("Frame", glowObject->transform()));
    // With the anchors stretched over the parent, the offsets say how far the frame reaches beyond
    // it: 20 to each side, 10 above and below. The glow grows from offset 0 to these values.
    frame->setAnchorMin(Engine::Vector2(0.0f));
    frame->setAnchorMax(Engine::Vector2(1.0f));
    frame->setOffsetMin(Engine::Vector2(-20.0f, -10.0f));
    frame->setOffsetMax(Engine::Vector2(20.0f, 10.0f));
    auto* glow = glowObject->AddComponent<GlowEffect>();
    glow->_glowCanvas = canvas;
    glow->_glowCanvasGroup = group;
    glow->_firstGlowRectTransform = frame;
    canvas->setEnabled(false);

    glow->StartGlow();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(frame->offsetMax().x, 0.0f, 1e-4f);
    Frames(31, FrameMs);
    const float alpha = group->alpha();
    EXPECT_NEAR(alpha, 0.5f, 0.05f) << "half-way, in-out sine";
    // Alpha and offset share one eased progress, so half the alpha goes with half the reach: 20 *
    // 0.5 = 10.
    EXPECT_NEAR(frame->offsetMax().x, 20.0f * alpha, 1e-3f);
    const auto sequence = glow->glowSequence();
    glow->StartGlow();
    EXPECT_EQ(glow->glowSequence(), sequence);
    EXPECT_EQ(group->alpha(), alpha) << "a playing glow is left alone";
    // One leg lasts 60 frames. A yoyo seen one leg later shows the mirrored point of the curve,
    // and in-out sine is symmetric, so the value is 1 - alpha whatever alpha was.
    Frames(60, FrameMs);
    EXPECT_NEAR(group->alpha(), 1.0f - alpha, 0.05f) << "yoyo: on the way back";

    // Stopping hides the canvas and freezes alpha where it is. Going back to zero is left to the
    // next start.
    glow->StopGlow();
    EXPECT_FALSE(canvas->enabled());
    const float paused = group->alpha();
    Frames(10, FrameMs);
    EXPECT_EQ(group->alpha(), paused);
    glow->StartGlow();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(frame->offsetMin().x, 0.0f, 1e-4f);
    EXPECT_NEAR(frame->offsetMin().y, 0.0f, 1e-4f);
    Frames(31, FrameMs);
    EXPECT_NEAR(group->alpha(), alpha, 0.05f) << "replays from the start";
    // The stop left the offsets at about half their size. Reading them again at the second start
    // would make the glow grow to about 10 instead of 20, and shrink it further with each restart.
    EXPECT_NEAR(frame->offsetMin().x, -20.0f * group->alpha(), 1e-3f) << "to the offsets read at the first start";
}

// The step of 0.125 s is a power of two, so eight of them add up to exactly 1.0. The boundary
// check at the full duration depends on that.
class ScaleAndFadeTest : public EffectsFixture {
protected:
    ScaleAndFadeTest() : EffectsFixture(0.125) {}
};

TEST_F(ScaleAndFadeTest, ScalesAndFadesOverItsDurationThenStops) {
    Engine::SceneObject* e = Element("Reward");
    Engine::Image* image = ImageOn(e);
    Engine::SceneObject* holder = Element("Holder");
    holder->SetActive(false);
    auto* effect = holder->AddComponent<ScaleAndFadeGraphic>();
    effect->_graphics = {image};
    effect->_duration = 1.0f;
    effect->_scaleFromTo = Engine::Vector2(0.5f, 1.0f);
    effect->_fadeFromTo = Engine::Vector2(0.0f, 1.0f);
    holder->SetActive(true);
    // Activation writes the start values, before any frame has run. The effect works on the
    // transform of the graphic, not on that of its own holder.
    EXPECT_EQ(e->transform()->localScale(), Engine::Vector3(0.5f));
    EXPECT_EQ(image->color().a, 0.0f);
    // Frames of 0.125 s: the n-th update shows the time of the n - 1 before it.
    Frames(5, 0.0);
    // The fifth update shows 4 * 0.125 = 0.5 s, so the scale is 0.5 + 0.5 * 0.5 = 0.75. The frames
    // pass 0 ms of real time, so the progress comes from game time.
    EXPECT_FLOAT_EQ(e->transform()->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    Frames(4, 0.0);
    EXPECT_FLOAT_EQ(e->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(effect->playing()) << "at 1 s exactly it has not passed the duration";
    // The ninth update showed exactly 1.0 s, and the end needs a time beyond the duration. This
    // tenth one, at 1.125 s, stops the effect.
    Frame(0.0);
    EXPECT_FALSE(effect->playing());
    image->setColor(Engine::Color::Red);
    Frames(2, 0.0);
    EXPECT_EQ(image->color(), Engine::Color::Red) << "stopped work leaves the graphic alone";
}

TEST_F(ScaleAndFadeTest, ZeroDurationShowsTheEndAtOnce) {
    Engine::SceneObject* e = Element("Reward");
    Engine::Image* image = ImageOn(e);
    e->SetActive(false);
    auto* effect = e->AddComponent<ScaleAndFadeGraphic>();
    effect->_graphics = {image};
    // The duration stays at its default and the end values are not 1, so a graphic left untouched
    // at full scale and alpha could not pass.
    effect->_scaleFromTo = Engine::Vector2(0.5f, 2.0f);
    effect->_fadeFromTo = Engine::Vector2(0.0f, 0.8f);
    e->SetActive(true);
    EXPECT_EQ(e->transform()->localScale(), Engine::Vector3(2.0f));
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
    EXPECT_FALSE(effect->playing());
    Frames(2, 0.0);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
}

// Presses come from scripted pointer input through the event system, onto
// an image filling the lower half of a 200 x 400 screen.
class PressTest : public EffectsFixture {
protected:
    PressTest() {
        Engine::Screen::Device d;
        d.width = 200;
        d.height = 400;
        // The screen size is set before the canvas is created, so that the layout and the pointer
        // positions refer to 200 x 400 from the start.
        Engine::Screen::Configure(d);
        canvasRoot = Element("Canvas");
        canvasRoot->AddComponent<Engine::Canvas>();
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    // The screen settings are global and would otherwise carry over into the tests that follow.
    ~PressTest() override { Engine::Screen::ResetForTests(); }

    // An element over the lower half of the screen, under parent.
    Engine::SceneObject* Surface(const std::string& name, Engine::Transform* parent) {
        Engine::SceneObject* e = Element(name, parent);
        auto* rt = Engine::RectTransform::Of(e);
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 0.5f});
        // With no extra size the rectangle is what the anchors span: 200 x 200 at the bottom of
        // the screen, which puts the default pointer position of (100, 100) at its centre.
        rt->setSizeDelta({0, 0});
        return e;
    }
    // Pointer events reach the event system in the next frame.
    void Pointer(Engine::PointerPhase phase, Engine::Vector2 at = {100, 100}) {
        script.Add(Engine::Time::frameCount() + 1, Engine::PointerEvent{Engine::MousePointerId, phase, at});
    }

    // Declaration order matters from here on: input keeps a pointer to script, and pipeline one to
    // backend. Members are built in this order and destroyed in reverse, so each pointer's target
    // outlives its user.
    Engine::ScriptedInputSource script{100.0f};
    Engine::InputSystem input{runtime.loop(), &script};
    Engine::NullRenderBackend backend;
    Engine::RenderPipeline pipeline{&backend};
    Engine::SceneObject* canvasRoot = nullptr;
};

TEST_F(PressTest, ClickShrinksThenOvershootsAndReturns) {
    Engine::SceneObject* button = Surface("Button", canvasRoot->transform());
    ImageOn(button);
    auto* selectable = button->AddComponent<Engine::Selectable>();
    auto* click = button->AddComponent<ClickEffect>();
    click->setRectToScale(Engine::RectTransform::Of(button));
    Frame(FrameMs); // Start
    Pointer(Engine::PointerPhase::Down);
    // 0.06 s is 3.6 frames, so the shrink is complete in the fourth frame. The press arrives in
    // the first of them, and the tween already advances in that frame.
    Frames(4, FrameMs);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-5f) << "90 % 0.06 s after the press";
    Frames(10, FrameMs);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-5f) << "held: waits for the release";
    Pointer(Engine::PointerPhase::Up);
    Frames(4, FrameMs); // events come before tweens in a frame: 0.06 s
    EXPECT_NEAR(button->transform()->localScale().x, 1.05f, 1e-5f);
    Frames(4, FrameMs);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-5f);

    // Released early: the rise starts from where the shrink had got to.
    Pointer(Engine::PointerPhase::Down);
    // Three frames are 0.05 s, short of the 0.06 s shrink, so the release catches the button
    // between 1 and 0.9.
    Frames(3, FrameMs);
    const float mid = button->transform()->localScale().x;
    EXPECT_GT(mid, 0.9f);
    EXPECT_LT(mid, 1.0f);
    Pointer(Engine::PointerPhase::Up);
    Frames(2, FrameMs);
    // A rise that waited for the shrink to finish, or began at 0.9, would still be below mid after
    // two frames.
    EXPECT_GT(button->transform()->localScale().x, mid) << "growing at once";
    Frames(8, FrameMs);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-5f);

    selectable->setInteractable(false);
    Pointer(Engine::PointerPhase::Down);
    Frames(5, FrameMs);
    EXPECT_EQ(button->transform()->localScale().x, 1.0f) << "a non-interactable button stays still";
    Pointer(Engine::PointerPhase::Up);
    Frame(FrameMs);
}

TEST_F(PressTest, TapHoldAndDragThroughThePointerEvents) {
    Engine::SceneObject* list = Surface("List", canvasRoot->transform());
    auto* scroll = list->AddComponent<Engine::ScrollRect>();
    auto* content = Engine::RectTransform::Of(Element("Content", list->transform()));
    scroll->setContent(content);
    Engine::SceneObject* cell = Surface("Cell", content);
    ImageOn(cell);
    auto* button = cell->AddComponent<TapOrHoldButton>();
    int taps = 0, holds = 0;
    button->_onTap.push_back([&] { ++taps; });
    button->_onHold.push_back([&] { ++holds; });
    Frame(FrameMs);
    // The button finds the scroll view above it by itself once a frame has run. The drag part of
    // the test needs this link, so the test stops here without it.
    ASSERT_EQ(button->scrollRectParent(), scroll);

    Pointer(Engine::PointerPhase::Down);
    Frames(9, FrameMs); // pressed for 0.15 s
    Pointer(Engine::PointerPhase::Up);
    Frame(FrameMs);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(holds, 0);

    Pointer(Engine::PointerPhase::Down);
    Frame(FrameMs);
    const double pressed = Engine::Time::timeAsDouble();
    double heldAt = -1.0;
    // 30 frames are 0.5 s, more than twice the threshold, so a hold that fired repeatedly would be
    // counted more than once.
    for (int i = 0; i < 30; ++i) {
        Frame(FrameMs);
        if (holds == 1 && heldAt < 0.0) heldAt = Engine::Time::timeAsDouble() - pressed;
    }
    Pointer(Engine::PointerPhase::Up);
    Frame(FrameMs);
    EXPECT_EQ(holds, 1) << "one hold per press";
    EXPECT_GT(heldAt, 0.2);
    // The thirteenth frame after the press is at 0.2167 s and passes. The fourteenth, at 0.2333 s,
    // would exceed the limit of 0.225 s.
    EXPECT_LT(heldAt, 0.2 + 1.5 / 60.0) << "at the first frame past the threshold";
    EXPECT_EQ(taps, 1) << "no tap after a hold";

    const float before = content->anchoredPosition().y;
    Pointer(Engine::PointerPhase::Down, {100, 100});
    Frame(FrameMs);
    Pointer(Engine::PointerPhase::Move, {100, 140});
    Frame(FrameMs);
    Pointer(Engine::PointerPhase::Up, {100, 140});
    // 20 frames run well past 0.2 s, so a hold still pending from this press would show up in the
    // count.
    Frames(20, FrameMs);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(holds, 1) << "a drag gives neither";
    EXPECT_GT(content->anchoredPosition().y, before) << "the drag moved the scroll view";
}

} // namespace
