// The designer tween assets run on a target (bounce and flash together,
// callback events at shares of the duration), the group of elements that
// slides in and out, the shine sweep and the delayed particle start.
#include "EffectsFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/PlayParticleWithDelay.h"
#include "ui/core/ToolkitEffectTypes.h"
#include "ui/core/UIShineEffect.h"
#include "ui/core/tweens/ColorUIBounceAndFlashTween.h"
#include "ui/core/tweens/TweenGroup.h"
#include "ui/core/tweens/UIColorTween.h"
#include "ui/core/tweens/UIScaleTween.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;
using Vellgate::UI::Core::Tweens::UITweenCallbackEvent;
using CallBackEventID = UITweenCallbackEvent::CallBackEventID;

namespace {

// Runs the toolkit's timed effects on scene objects in frames of 0.1 s and checks their values at
// worked-out moments. A test fills in an asset or component, starts it with Animate, Start or by
// switching its object on, then advances with Seconds or Frame. ShineTest builds on the same
// fixture and adds a prepared element and stripe. Components are filled while their object is off,
// since switching it on sets them going. Assets and the variables that callbacks write to live on
// the test's stack and must outlast the frames that use them.
class TweenAssetTest : public EffectsFixture {
protected:
    TweenAssetTest() : EffectsFixture(0.1) {}
    // Turns a time into frames of 0.1 s. The added 0.5 rounds to the nearest count, as 0.3 / 0.1
    // comes out just under 3 and would be cut to 2.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.1 + 0.5), 100.0); }
};

TEST_F(TweenAssetTest, BounceAndFlashRunTogetherAndReportTheFlashsApexOnce) {
    Tweens::UIScaleTween bounce;
    bounce._useInitialValue = true;
    bounce._initialValue = Engine::Vector3(1.0f);
    bounce._targetValue = Engine::Vector3(2.0f);
    bounce._duration = 0.5f;
    Tweens::UIColorTween flash;
    flash._targetValue = Engine::Color::Black;
    flash._duration = 1.0f;
    // The share is a fraction, not a number up to 100, and counts on the flash's own 1 s, so the
    // event is due at 0.5 s.
    flash._callbackAtPercentageOfAnimation = {{0.5f, CallBackEventID::Apex1}};
    Tweens::ColorUIBounceAndFlashTween asset;
    asset._bounceTween = &bounce;
    asset._colorFlashTween = &flash;

    Engine::SceneObject* icon = Element("Icon");
    // A scale unlike the initial value, so the check after Animate shows that the asset overrides
    // it.
    icon->transform()->setLocalScale(Engine::Vector3(0.3f));
    Engine::Image* image = ImageOn(Element("Flash"));
    std::vector<CallBackEventID> heard;
    auto tween = asset.Animate(icon->transform(), image, [&](CallBackEventID id) { heard.push_back(id); });
    EXPECT_EQ(icon->transform()->localScale(), Engine::Vector3(1.0f)) << "the initial value at once";

    Seconds(0.3);
    // The bounce is linear: 1 + 0.3 / 0.5 = 1.6. The flash sets no initial value and leaves from
    // the image's own colour, which gives 1 - 0.3 = 0.7 below.
    EXPECT_NEAR(icon->transform()->localScale().x, 1.6f, 1e-4f);
    EXPECT_NEAR(image->color().r, 0.7f, 1e-4f) << "the flash runs beside the bounce";
    EXPECT_TRUE(heard.empty());
    Seconds(0.2);
    EXPECT_NEAR(icon->transform()->localScale().x, 2.0f, 1e-5f);
    ASSERT_EQ(heard.size(), 1u) << "half way through the flash";
    EXPECT_EQ(heard[0], CallBackEventID::Apex1);
    Seconds(0.6);
    EXPECT_EQ(image->color(), Engine::Color::Black);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenAssetTest, BounceAndFlashLoadsFromContentWithItsTwoAssets) {
    const auto root = std::filesystem::temp_directory_path() / "vg-tween-assets";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "UI/Tweens");
    // The stream is a temporary, closed and flushed at the end of the statement, before the
    // database reads what it wrote.
    auto write = [&](const char* name, const char* text) { std::ofstream(root / "UI/Tweens" / name) << text; };
    // One tween asset names its type with the Tweens prefix and the other without; both have to
    // resolve.
    write("Bounce.json",
          R"({"type": "Tweens.UIScaleTween", "fields": {"_targetValue": [1.2, 1.2, 1.2], "_duration": 0.3}})");
    write("Flash.json", R"({"type": "UIColorTween", "fields": {"_useInitialValue": true, "_initialValue": "#FFFFFFFF",
        "_targetValue": "#FFFFFF00", "_callbackAtPercentageOfAnimation": [{"percentage": 0.5, "id": "Apex1"}]}})");
    write("BounceAndFlash.json", R"({"type": "ColorUIBounceAndFlashTween", "fields": {
        "_bounceTween": {"$asset": "UI/Tweens/Bounce"}, "_colorFlashTween": {"$asset": "UI/Tweens/Flash"}}})");
    Engine::TypeRegistry::ResetDefaultForTests();
    {
        // The inner block ends the database and the loaded asset before the registry is reset and
        // the folder deleted.
        Engine::AssetDatabase database(root);
        // The JSON names its types, so they have to be registered before the first Load.
        RegisterToolkitEffectTypes(database.registry());
        auto asset = database.Load<Tweens::UIBounceAndFlashTween>("UI/Tweens/BounceAndFlash");
        auto* loaded = dynamic_cast<Tweens::ColorUIBounceAndFlashTween*>(asset.get());
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->_bounceTween, nullptr);
        ASSERT_NE(loaded->_colorFlashTween, nullptr);
        EXPECT_EQ(loaded->_bounceTween->_targetValue, Engine::Vector3(1.2f));
        EXPECT_FLOAT_EQ(loaded->_bounceTween->_duration, 0.3f);
        EXPECT_TRUE(loaded->_colorFlashTween->_useInitialValue);
        // #FFFFFF00 is read as red, green, blue, alpha: white and fully transparent.
        EXPECT_EQ(loaded->_colorFlashTween->_targetValue, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        ASSERT_EQ(loaded->_colorFlashTween->_callbackAtPercentageOfAnimation.size(), 1u);
        EXPECT_FLOAT_EQ(loaded->_colorFlashTween->_callbackAtPercentageOfAnimation[0].percentage, 0.5f);
    }
    Engine::TypeRegistry::ResetDefaultForTests();
    std::filesystem::remove_all(root);
}

TEST_F(TweenAssetTest, CallbackEventsFireAtTheirShareOfTheDurationAlsoPastTheEnd) {
    Tweens::UIScaleTween asset;
    asset._targetValue = Engine::Vector3(2.0f);
    asset._duration = 1.0f;
    // On a 1 s tween these are due at 0 s, which is heard on the first frame, and at 1.5 s, half a
    // second after the tween's end.
    asset._callbackAtPercentageOfAnimation = {{0.0f, CallBackEventID::Apex1}, {1.5f, CallBackEventID::Apex1}};
    Engine::SceneObject* icon = Element("Icon");
    std::vector<float> firedAt;
    float now = 0.0f;
    asset.Animate(icon->transform(), [&](CallBackEventID) { firedAt.push_back(now); });
    for (int i = 1; i <= 20; ++i) {
        // Set before the frame runs, so a callback reads the time at the end of its frame.
        now = 0.1f * static_cast<float>(i);
        Frame(100.0);
    }
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0], 0.1f, 1e-4f) << "on the first advance";
    EXPECT_NEAR(firedAt[1], 1.5f, 1e-4f) << "after the tween itself has ended";
    EXPECT_NO_THROW(asset.Animate(icon->transform())) << "no listener: the events reach no one";
    EXPECT_THROW(asset.Animate(nullptr), Engine::ArgumentNullError);
}

TEST_F(TweenAssetTest, GroupSlidesInAfterItsDelayAndBackOut) {
    Engine::SceneObject* a = Element("A");
    Engine::SceneObject* b = Element("B");
    a->transform()->setLocalPosition(Engine::Vector3(10.0f, 0.0f, 0.0f));
    b->transform()->setLocalPosition(Engine::Vector3(20.0f, 5.0f, 0.0f));
    Tweens::TweenGroup group;
    group._transforms = {Engine::RectTransform::Of(a), Engine::RectTransform::Of(b)};
    group._movement = Engine::Vector3(0.0f, 100.0f, 0.0f);
    group.Load();

    // -1 marks a callback that did not come, which 0 couldn't, being the time of the Start call.
    double delayDone = -1.0, tweenDone = -1.0, now = 0.0;
    group.Start([&] { delayDone = now; }, [&] { tweenDone = now; });
    // Start puts each element at its rest less the movement, here 5 - 100 = -95, without waiting
    // for a frame.
    EXPECT_EQ(b->transform()->localPosition(), Engine::Vector3(20.0f, -95.0f, 0.0f)) << "out of view at once";
    for (int i = 1; i <= 12; ++i) {
        now = 0.1 * i;
        Frame(100.0);
    }
    // The test sets no times, so the group's defaults apply: 0.4 s of delay, then 0.5 s of
    // sliding.
    EXPECT_NEAR(delayDone, 0.4, 1e-6);
    EXPECT_NEAR(tweenDone, 0.9, 1e-6);
    EXPECT_EQ(a->transform()->localPosition(), Engine::Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(b->transform()->localPosition(), Engine::Vector3(20.0f, 5.0f, 0.0f));

    group.Reverse();
    Seconds(1.0);
    EXPECT_EQ(a->transform()->localPosition(), Engine::Vector3(10.0f, -100.0f, 0.0f));
    // Jumps to the rest position with no frame run and leaves no sequence behind.
    group.GoToEnd();
    EXPECT_EQ(a->transform()->localPosition(), Engine::Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(group.sequence(), nullptr);
}

// A view's parent can be laid out again after its groups loaded (a page
// placed in its strip): each element still rests at its own spot in the
// parent's rectangle, not at the local position it had at Load.
TEST_F(TweenAssetTest, GroupRestsWhereItsElementsAreAnchoredWhenTheParentIsLaidOutAgain) {
    Engine::SceneObject* parent = Element("Parent");
    auto* parentRect = Engine::RectTransform::Of(parent);
    parentRect->setSizeDelta(Engine::Vector2(100.0f, 100.0f));
    auto* corner = Engine::RectTransform::Of(Element("Corner", parent->transform()));
    corner->setAnchorMin(Engine::Vector2(1.0f, 1.0f));
    corner->setAnchorMax(Engine::Vector2(1.0f, 1.0f));
    corner->setAnchoredPosition(Engine::Vector2(-10.0f, -10.0f));
    Tweens::TweenGroup group;
    group._transforms = {corner};
    group._movement = Engine::Vector3(100.0f, 0.0f, 0.0f);
    group._delay = 0.0f;
    group.Load();
    group.Reset();

    // The parent changes between Load and Start, while the element is out of view at -10 - 100 =
    // -110. Only the distance to its anchor still means the same place afterwards.
    parentRect->setSizeDelta(Engine::Vector2(200.0f, 100.0f));
    parentRect->setPivot(Engine::Vector2(0.0f, 0.5f));
    EXPECT_EQ(corner->anchoredPosition(), Engine::Vector2(-110.0f, -10.0f)) << "out of view, in anchored terms";
    group.Start();
    Seconds(1.0);
    EXPECT_EQ(corner->anchoredPosition(), Engine::Vector2(-10.0f, -10.0f));
    // With the pivot at the middle of the left edge, the rectangle runs from 0 to 200 across and
    // from -50 to 50 upwards, so its top right corner less 10 each way is (190, 40).
    EXPECT_EQ(corner->localPosition(), Engine::Vector3(190.0f, 40.0f, 0.0f)) << "the corner of the new rectangle";
    group.Reverse();
    Seconds(1.0);
    EXPECT_EQ(corner->anchoredPosition(), Engine::Vector2(-110.0f, -10.0f));
}

// Counts completed sweeps through the OnCompleted hook, since the stripe ends in the same spot
// after one sweep or several.
class CountingShine : public UIShineEffect {
public:
    int sweeps = 0;

protected:
    void OnCompleted() override { ++sweeps; }
};

class ShineTest : public TweenAssetTest {
protected:
    // A 20-wide stripe over a 100-wide element, 0.2 s wait, 0.5 s sweep.
    CountingShine* MakeShine(bool loop) {
        Engine::SceneObject* element = Element("Element");
        Engine::RectTransform::Of(element)->setSizeDelta(Engine::Vector2(100.0f, 40.0f));
        Engine::SceneObject* stripe = Element("Stripe", element->transform());
        Engine::RectTransform::Of(stripe)->setSizeDelta(Engine::Vector2(20.0f, 40.0f));
        holder = Element("Shine");
        // Left off on return: a test can still change fields, then switches the holder on, which
        // starts the wait.
        holder->SetActive(false);
        image = ImageOn(stripe);
        auto* shine = holder->AddComponent<CountingShine>();
        shine->_sourceRect = Engine::RectTransform::Of(element);
        shine->_targetImage = image;
        shine->_duration = 0.5f;
        shine->_startDelay = 0.2f;
        shine->_shouldLoop = loop;
        shine->_delayBetweenLoops = 0.3f;
        shine->_startColor = Engine::Color::Clear;
        stripeRect = Engine::RectTransform::Of(stripe);
        return shine;
    }
    // Runs from -20, one stripe width left of the element, to 100, the element's right edge.
    float x() const { return stripeRect->anchoredPosition().x; }

    Engine::SceneObject* holder = nullptr;
    Engine::Image* image = nullptr;
    Engine::RectTransform* stripeRect = nullptr;
};

TEST_F(ShineTest, WithoutLoopingSweepsOnce) {
    CountingShine* shine = MakeShine(false);
    holder->SetActive(true);
    EXPECT_EQ(x(), -20.0f) << "just left of the element";
    EXPECT_EQ(image->color(), Engine::Color::Clear);
    Seconds(0.1);
    EXPECT_EQ(x(), -20.0f) << "still waiting";
    Seconds(1.0);
    EXPECT_EQ(x(), 100.0f);
    EXPECT_EQ(image->color(), Engine::Color::White);
    Seconds(2.0);
    EXPECT_EQ(x(), 100.0f);
    EXPECT_EQ(shine->sweeps, 1);
}

TEST_F(ShineTest, LoopingStartsOverFromTheLeftAfterItsInterval) {
    CountingShine* shine = MakeShine(true);
    holder->SetActive(true);
    Seconds(3.0); // each loop: 0.5 s sweep + 0.3 s interval, after a 0.2 s wait
    // Sweeps end near 0.7, 1.5, 2.3 and 3.1 s. The fourth lies within a frame of the 3 s run, so
    // three or four are accepted.
    EXPECT_GE(shine->sweeps, 3);
    EXPECT_LE(shine->sweeps, 4);
    holder->SetActive(false);
    EXPECT_EQ(x(), -20.0f) << "disabling puts the stripe back";
    EXPECT_EQ(shine->sequence(), nullptr);
}

TEST_F(ShineTest, PlayTwicePlaysOneSweepAndADisabledWaitBuildsNone) {
    CountingShine* shine = MakeShine(false);
    holder->SetActive(true);
    Seconds(0.1);
    // Called during the wait; it must not add a second sweep to the one already coming.
    shine->Play();
    Seconds(1.0);
    EXPECT_EQ(shine->sweeps, 1);

    // The object ends up off, so none of the waits begun here may build a sequence, and the count
    // stays at the earlier 1.
    shine->Play();
    holder->SetActive(false);
    holder->SetActive(true);
    holder->SetActive(false);
    Seconds(1.0);
    EXPECT_EQ(shine->sequence(), nullptr) << "the object was off when the wait ended";
    EXPECT_EQ(x(), -20.0f);
    EXPECT_EQ(shine->sweeps, 1);
}

TEST_F(ShineTest, StarPopsOutAndBackAtItsTimeInTheSweep) {
    CountingShine* shine = MakeShine(false);
    Engine::SceneObject* star = Element("Star");
    shine->_playStarEffect = true;
    shine->_starImage = star->transform();
    // The star starts at 0.2 + 0.2 = 0.4 s, peaks half way at 0.6 s and is gone at 0.8 s.
    shine->_starStartDelay = 0.2f;
    shine->_starEffectDuration = 0.4f;
    holder->SetActive(true);
    EXPECT_EQ(star->transform()->localScale(), Engine::Vector3(0.0f)) << "hidden until its moment";
    Seconds(0.6); // the sweep began at 0.2 s, the star 0.2 s into it
    EXPECT_NEAR(star->transform()->localScale().x, 1.0f, 0.05f) << "at the top of the pop";
    Seconds(0.3);
    EXPECT_NEAR(star->transform()->localScale().x, 0.0f, 1e-4f);
    // A half turn may be reported as 180 or -180, so only its size is compared.
    EXPECT_NEAR(std::abs(star->transform()->localEulerAngles().z), 180.0f, 1e-3f);
}

TEST_F(TweenAssetTest, ParticleWithDelayHoldsItsSystemBackForTheDrawnWait) {
    Engine::SceneObject* holder = Element("Sparkle");
    holder->SetActive(false);
    auto* system = holder->AddComponent<Engine::ParticleSystem>();
    // On its own this would start the system on enabling; the delay component has to hold it back.
    system->playOnAwake = true;
    system->duration = 1.0f;
    auto* delayed = holder->AddComponent<PlayParticleWithDelay>();
    delayed->_particleSystem = system;
    // Both ends of each range are equal, so the draws are fixed: a wait of 0.3 s and a duration of
    // 1 + 0.5 = 1.5 s.
    delayed->delayRange = Engine::Vector2(0.3f, 0.3f);
    delayed->extraDurationRange = Engine::Vector2(0.5f, 0.5f);
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(system->duration, 1.5f);
    Seconds(0.2);
    EXPECT_FALSE(system->isPlaying()) << "not at once on enabling";
    Seconds(0.2);
    EXPECT_TRUE(system->isPlaying());

    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(system->isPlaying()) << "each enabling waits again";
    holder->SetActive(false);
    // Longer than the 0.3 s wait, so a wait that ran on while disabled would have ended by now.
    Seconds(1.0);
    holder->SetActive(true);
    Seconds(0.2);
    EXPECT_FALSE(system->isPlaying()) << "a disable cancelled the earlier wait";
    Seconds(0.2);
    EXPECT_TRUE(system->isPlaying());
}

} // namespace
