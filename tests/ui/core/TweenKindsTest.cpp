// The tween assets' kinds on real targets: callbacks at shares of the
// duration, initial values, the overlay flash shared through a material,
// the punch, the bobbing and swinging assets' defaults, and sequences of
// assets that routines wait on.
#include "EffectsFixture.h"
#include "core/app/RoutineUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/routines/Routine.h"
#include "ui/core/tweens/ColorUIBounceAndFlashTween.h"
#include "ui/core/tweens/OverlayUIBounceAndFlashTween.h"
#include "ui/core/tweens/UIColorTween.h"
#include "ui/core/tweens/UIGraphicTweenSequence.h"
#include "ui/core/tweens/UIOverlayColorTween.h"
#include "ui/core/tweens/UIPositionYTween.h"
#include "ui/core/tweens/UIPunchScaleTween.h"
#include "ui/core/tweens/UIRotationTween.h"
#include "ui/core/tweens/UIScaleTween.h"
#include "ui/core/tweens/UITransformTweenSequence.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;
using Vellgate::UI::Core::Tweens::UITweenCallbackEvent;
using CallBackEventID = UITweenCallbackEvent::CallBackEventID;

namespace {

// Each frame advances 0.1 s of game time and 100 ms of real time. Seconds rounds to the nearest
// frame, since 0.7 / 0.1 falls just below 7 and a plain cast would run 6. The routine runner is
// shared state, so it is reset on both sides of a test to keep leftover routines out of the next
// one.
class TweenKindsTest : public EffectsFixture {
protected:
    TweenKindsTest() : EffectsFixture(0.1) { Vellgate::Core::App::RoutineUtil::ResetForTests(); }
    ~TweenKindsTest() override { Vellgate::Core::App::RoutineUtil::ResetForTests(); }
    // Whole frames of 0.1 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.1 + 0.5), 100.0); }
};

TEST_F(TweenKindsTest, CallbacksFireAtTheirShareOfTheDurationAlsoAfterTheEnd) {
    struct Case {
        float percentage;
        double firstSecondsHeard; // the tween lasts 1 s
    };
    // A share of 0 is heard in the first frame, not inside Animate. A share of 1.5 lies at 1.5 s,
    // half a second after the colour has arrived, so the tween must keep running beyond its own
    // duration.
    for (const Case& c : {Case{0.0f, 0.1}, Case{0.5f, 0.5}, Case{1.0f, 1.0}, Case{1.5f, 1.5}}) {
        Tweens::UIColorTween asset;
        asset._targetValue = Engine::Color::Black;
        asset._duration = 1.0f;
        asset._callbackAtPercentageOfAnimation = {{c.percentage, CallBackEventID::Apex1}};
        Engine::Image* image = ImageOn(Element("Image"));
        int heard = 0;
        double at = -1.0;
        double now = 0.0;
        // The callback takes now by reference and stores the time of the first call. Further calls
        // raise heard alone, so a double call shows in the count without blurring the time.
        auto tween = asset.Animate(image, [&](CallBackEventID) {
            ++heard;
            if (at < 0.0) at = now;
        });
        // 25 frames are 2.5 s, enough for the latest callback at 1.5 s and for any repeat after
        // it. The clock is moved on before the frame runs, so a callback sees the time at the end
        // of its frame.
        for (int frame = 0; frame < 25; ++frame) {
            now += 0.1;
            Frame(100.0);
        }
        EXPECT_EQ(heard, 1) << c.percentage;
        EXPECT_NEAR(at, c.firstSecondsHeard, 0.11) << c.percentage;
        EXPECT_EQ(image->color(), Engine::Color::Black) << c.percentage;
    }

    // An empty list: just the tween, the callback never called.
    Tweens::UIColorTween plain;
    int heard = 0;
    plain.Animate(ImageOn(Element("Plain")), [&](CallBackEventID) { ++heard; });
    Seconds(1.0);
    EXPECT_EQ(heard, 0);
}

TEST_F(TweenKindsTest, WithoutTheInitialValueATweenContinuesFromWhereTheTargetIs) {
    Engine::Image* image = ImageOn(Element("Image"), Engine::Color::White);
    Tweens::UIColorTween toBlack;
    toBlack._targetValue = Engine::Color::Black;
    toBlack._duration = 1.0f;
    auto first = toBlack.Animate(image);
    Seconds(0.5);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-4f);
    // Killing leaves the colour at mid grey. Without it the first tween would go on pulling the
    // same image towards black during the second.
    first->Kill();
    Tweens::UIColorTween toRed;
    toRed._targetValue = Engine::Color(1, 0, 0, 1);
    toRed._duration = 1.0f;
    // Were this value used, the tween would start from white and show r = 1 and g = 0.5 at half
    // time, instead of 0.75 and 0.25.
    toRed._initialValue = Engine::Color::White; // not used: _useInitialValue is false
    toRed.Animate(image);
    Seconds(0.5);
    EXPECT_NEAR(image->color().r, 0.75f, 1e-4f); // half way from 0.5 to 1
    EXPECT_NEAR(image->color().g, 0.25f, 1e-4f); // half way from 0.5 to 0
}

TEST_F(TweenKindsTest, ADurationOfZeroOrLessEndsAtOnceWithItsCallbacks) {
    for (float duration : {0.0f, -2.0f}) {
        Tweens::UIScaleTween asset;
        asset._targetValue = Engine::Vector3(3.0f);
        asset._duration = duration;
        // Half of no duration is still a point the tween passes, so the callback is due once and
        // must not get lost when the tween ends at once.
        asset._callbackAtPercentageOfAnimation = {{0.5f, CallBackEventID::Apex1}};
        Engine::SceneObject* icon = Element("Icon");
        int heard = 0;
        auto tween = asset.Animate(icon->transform(), [&](CallBackEventID) { ++heard; });
        Seconds(0.2);
        EXPECT_EQ(icon->transform()->localScale(), Engine::Vector3(3.0f)) << duration;
        EXPECT_EQ(heard, 1) << duration;
        EXPECT_TRUE(tween->isComplete()) << duration;
    }
}

TEST_F(TweenKindsTest, TheOverlayFlashWritesTheSharedMaterialSoEveryImageOnItFlashes) {
    auto material = std::make_shared<Engine::Material>("UI/Default", "Shared");
    Engine::Image* a = ImageOn(Element("A"));
    Engine::Image* b = ImageOn(Element("B"));
    // Both images point to one material object, so the overlay colour written through a also
    // appears on b, which no tween was given.
    a->setMaterial(material);
    b->setMaterial(material);
    Tweens::UIOverlayColorTween flash;
    flash._useInitialValue = true;
    flash._initialValue = Engine::Color(1, 1, 1, 0);
    flash._targetValue = Engine::Color(1, 1, 1, 1);
    flash._duration = 1.0f;
    flash._callbackAtPercentageOfAnimation = {{0.5f, CallBackEventID::Apex1}};
    Tweens::UIScaleTween bounce;
    bounce._targetValue = Engine::Vector3(2.0f);
    Tweens::OverlayUIBounceAndFlashTween asset;
    // The combined asset keeps plain pointers to its two parts. They are declared before it and
    // therefore live until it is gone.
    asset._bounceTween = &bounce;
    asset._overlayFlashTween = &flash;

    Engine::SceneObject* icon = Element("Icon");
    std::vector<CallBackEventID> heard;
    asset.Animate(icon->transform(), a, [&](CallBackEventID id) { heard.push_back(id); });
    const int id = Engine::Shader::PropertyToID("_OverlayColor");
    // The test and the tween look the property up separately; equal ids show that both address the
    // same material value.
    EXPECT_EQ(id, Tweens::UIOverlayColorTween::OverlayColorId());
    Seconds(0.5);
    EXPECT_NEAR(material->GetColor(id).a, 0.5f, 1e-4f);
    EXPECT_EQ(b->material()->GetColor(id), material->GetColor(id));
    EXPECT_EQ(heard, std::vector<CallBackEventID>{CallBackEventID::Apex1});
    Seconds(0.6);
    EXPECT_EQ(material->GetColor(id), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(heard.size(), 1u);

    // An image without a material is left alone, the time still runs.
    Engine::Image* bare = ImageOn(Element("Bare"));
    // There is nothing to write to here, but the tween still completes after its 1 s, so code
    // waiting for its end is not left hanging.
    auto tween = flash.Animate(bare);
    Seconds(1.1);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(bare->material(), nullptr);
}

TEST_F(TweenKindsTest, APunchSwingsOutByThePunchAndEndsWhereItStarted) {
    Tweens::UIPunchScaleTween defaults;
    EXPECT_EQ(defaults._vibrato, 10);
    EXPECT_EQ(defaults._elasticity, 1.0f);
    EXPECT_EQ(defaults._duration, 0.5f);

    struct Case {
        int vibrato;
        float elasticity;
        float lowest; // the least share of the punch seen
    };
    // Full elasticity swings back nearly as far as it goes out, to about -0.95. With elasticity 0
    // the offset never drops below the start. A vibrato of 0 still gives one full swing out.
    for (const Case& c : {Case{10, 1.0f, -0.95f}, Case{10, 0.0f, 0.0f}, Case{0, 0.0f, 0.0f}}) {
        float highest = -10.0f;
        float lowest = 10.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float v =
                Tweens::UIPunchScaleTween::PunchOffset(static_cast<float>(i) / 1000.0f, c.vibrato, c.elasticity);
            highest = std::max(highest, v);
            lowest = std::min(lowest, v);
        }
        EXPECT_NEAR(highest, 1.0f, 1e-3f) << c.vibrato << "/" << c.elasticity;
        EXPECT_NEAR(lowest, c.lowest, 0.06f) << c.vibrato << "/" << c.elasticity;
        EXPECT_EQ(Tweens::UIPunchScaleTween::PunchOffset(0.0f, c.vibrato, c.elasticity), 0.0f);
        EXPECT_NEAR(Tweens::UIPunchScaleTween::PunchOffset(1.0f, c.vibrato, c.elasticity), 0.0f, 1e-6f);
    }

    Engine::SceneObject* star = Element("Star");
    star->transform()->setLocalScale(Engine::Vector3(1.0f));
    Tweens::UIPunchScaleTween punch;
    punch._targetValue = Engine::Vector3(0.5f);
    // A vibrato of 1 is a single swing that peaks at half the duration: 1 + 0.5 * 1 = 1.5 at 0.5
    // s.
    punch._vibrato = 1;
    punch._duration = 1.0f;
    punch.Animate(star->transform());
    Seconds(0.5);
    EXPECT_NEAR(star->transform()->localScale().x, 1.5f, 1e-4f);
    Seconds(0.6);
    EXPECT_NEAR(star->transform()->localScale().x, 1.0f, 1e-5f);
}

TEST_F(TweenKindsTest, BobbingAndSwingingRunAroundWhereTheTargetWasForEver) {
    Tweens::UIPositionYTween bob;
    EXPECT_EQ(bob._duration, 0.5f);
    EXPECT_EQ(bob._ease, Engine::Ease::InOutSine);
    EXPECT_EQ(bob._loops, -1);
    EXPECT_EQ(bob._loopType, Engine::LoopType::Yoyo);
    Tweens::UIRotationTween swing;
    EXPECT_EQ(swing._duration, 3.0f);
    EXPECT_EQ(swing._ease, Engine::Ease::InOutSine);
    EXPECT_EQ(swing._loops, -1);
    EXPECT_EQ(swing._loopType, Engine::LoopType::Yoyo);

    Engine::SceneObject* reward = Element("Reward");
    reward->transform()->setPosition({0, 100, 0});
    // Offsets are relative to where the target stands when Animate is called: from y = 100 the bob
    // runs between 90 and 110, at 0.5 s a leg.
    bob._startOffset = -10;
    bob._endOffset = 10;
    auto tween = bob.Animate(reward->transform());
    EXPECT_FLOAT_EQ(reward->transform()->position().y, 90.0f) << "moved to the start at once";
    Seconds(0.5);
    EXPECT_NEAR(reward->transform()->position().y, 110.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(reward->transform()->position().y, 90.0f, 1e-3f) << "and back";
    Seconds(10.0);
    EXPECT_TRUE(tween->isActive()) << "endless until killed";
    // With loops at -1 the tween never ends by itself, so the test ends it before going on.
    tween->Kill();

    Engine::SceneObject* turned = Element("Turned");
    swing._startOffset = {0, 0, -5};
    swing._endOffset = {0, 0, 5};
    auto spin = swing.Animate(turned->transform());
    // Angles are read back in the range 0 to 360, so the start offset of -5 degrees appears as
    // 355.
    EXPECT_NEAR(turned->transform()->localEulerAngles().z, 355.0f, 1e-3f);
    Seconds(3.0);
    EXPECT_NEAR(turned->transform()->localEulerAngles().z, 5.0f, 1e-3f);
    spin->Kill();
}

TEST_F(TweenKindsTest, ASequencePlaysItsEntriesInTurnAndAWaitingRoutineResumesAfterTheLast) {
    Tweens::UIScaleTween grow;
    grow._targetValue = Engine::Vector3(2.0f);
    grow._duration = 0.5f;
    Tweens::UIScaleTween shrink;
    shrink._targetValue = Engine::Vector3(1.0f);
    shrink._duration = 0.5f;
    Tweens::UITransformTweenSequence sequence;
    // The null entry is skipped and takes no time: the shrink follows the growth directly, and the
    // whole run lasts 0.5 + 0.5 = 1 s.
    sequence._entries = {&grow, nullptr, &shrink};

    // A sequence that was never animated does not hold up a routine that waits on it.
    EXPECT_FALSE(sequence.keepWaiting());
    sequence.Kill(); // never animated: nothing happens

    Engine::SceneObject* icon = Element("Icon");
    bool resumed = false;
    // The routine yields the sequence itself and stays suspended while keepWaiting is true. Both
    // parameters are references, so the sequence and the flag have to outlive the routine.
    auto waiter = [](Tweens::UITransformTweenSequence& s, bool& flag) -> Engine::Routine {
        co_yield s;
        flag = true;
    };
    sequence.Animate(icon->transform());
    EXPECT_TRUE(sequence.keepWaiting());
    Vellgate::Core::App::RoutineUtil::StartRoutine(waiter(sequence, resumed));
    Seconds(0.5);
    EXPECT_NEAR(icon->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_FALSE(resumed);
    // This makes 1.2 s in all: the shrink ends at about 1 s, and the remaining frames leave room
    // for the routine to be resumed.
    Seconds(0.7);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(sequence.keepWaiting());
    EXPECT_TRUE(resumed);

    // Kill: the entry playing plays out, no further entry starts.
    sequence.Animate(icon->transform());
    Seconds(0.2);
    // Waiting ends at once, although the growth is only 0.2 s into its 0.5 s. It still runs on to
    // 2; had the shrink followed, the scale would be back at 1 after the next 1.5 s.
    sequence.Kill();
    EXPECT_FALSE(sequence.keepWaiting());
    Seconds(1.5);
    EXPECT_NEAR(icon->transform()->localScale().x, 2.0f, 1e-4f);

    // No entries: the routine ends at once.
    Tweens::UIGraphicTweenSequence empty;
    empty.Animate(ImageOn(Element("Image")));
    Seconds(0.1);
    EXPECT_FALSE(empty.keepWaiting());
}

} // namespace
