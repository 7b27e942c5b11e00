// The coin bag widget: the amount rises, a coin flies into the counter,
// the bag's coins are paid when it lands (each bag once, into the run it
// was picked up in), and the counter pulses and flashes.

#include "ui/run/CoinBagUI.h"

#include "core/app/RoutineUtil.h"
#include "core/timing/StaticUpdater.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Vellgate::UI::Run::CoinBagUI;

// 1/60 s frames; the coin flies 600 units at 1200 a second (0.5 s).
struct CoinBagRig {
    CoinBagRig() {
        Engine::SceneObject* object = Engine::RectTransform::Create("CoinBag");
        widget = object->AddComponent<CoinBagUI>();
        Engine::Transform* root = object->transform();
        // The counter icon sits 600 units above the coin's source, so this position and the speed
        // below together fix the flight time. Moving either one shifts the landing and breaks the
        // frame counts in the tests.
        widget->_currencyIcon = Part("CoinIcon", root, {0.0f, 600.0f})->AddComponent<Engine::Image>();
        // The flash is a child of the icon, so it scales along with the icon's pulse. It starts
        // switched off, so a test that later finds it active knows the widget turned it on.
        flash = Part("Flash", widget->_currencyIcon->transform(), {0.0f, 0.0f})->AddComponent<Engine::Image>();
        flash->sceneObject()->SetActive(false);
        widget->_currencyFlashSprite = flash;
        widget->_currencyParticleSystem = Part("Burst", root, {0.0f, 600.0f})->AddComponent<Engine::ParticleSystem>();
        widget->_coinMovingIcon =
            Part("FlyingCoin", root, {0.0f, 0.0f})->AddComponent<Vellgate::UI::Core::MovingIcon>();
        widget->_coinBagTransitionMovingIconSource = Engine::RectTransform::Of(Part("Source", root, {0.0f, 0.0f}));
        Engine::SceneObject* element = Part("Amount", root, {0.0f, 0.0f});
        widget->_coinBagTransitionRectTransform = Engine::RectTransform::Of(element);
        widget->_coinBagTransitionCanvasGroup = element->AddComponent<Engine::CanvasGroup>();
        Engine::SceneObject* scaleGroup = Part("Scale", element->transform(), {0.0f, 0.0f});
        widget->_coinBagTransitionScaleGroup = Engine::RectTransform::Of(scaleGroup);
        label = Part("Label", scaleGroup->transform(), {0.0f, 0.0f})->AddComponent<Engine::Label>();
        widget->_coinBagTransitionAmountLabel = label;
        widget->_coinBagAmountLabelColorSetter =
            label->sceneObject()->AddComponent<Vellgate::UI::Core::SetGraphicColor>();
        normal._value = Engine::Color(1.0f, 0.8f, 0.0f, 1.0f);
        modified._value = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        widget->_amountLabelNormalColor = &normal;
        widget->_amountLabelModifiedColor = &modified;
        widget->_coinBagTransitionStartHeight = -20.0f;
        widget->_coinBagTransitionEndHeight = 40.0f;
        widget->_coinBagTransitionIconMovingSpeed = 1200.0f;
        // Init comes after the fields are wired because it already hides the amount through the
        // scale group. The callback captures this, so a rig has to stay where it was built and
        // must not be copied or moved.
        widget->Init([this](int amount) { paid.push_back(amount); });
    }
    // These resets clear static state that outlives a rig and would otherwise carry over into the
    // next one. The destructor body runs before the members are destroyed, so the runtime and the
    // tween manager still exist at this point.
    ~CoinBagRig() {
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    }
    static Engine::SceneObject* Part(const char* name, Engine::Transform* parent, Engine::Vector2 at) {
        Engine::SceneObject* part = Engine::RectTransform::Create(name, parent);
        Engine::RectTransform::Of(part)->setAnchoredPosition(at);
        return part;
    }
    float iconScale() const { return widget->_currencyIcon->transform()->localScale().x; }
    bool amountShown() const { return widget->_coinBagTransitionScaleGroup->sceneObject()->activeSelf(); }

    // Declared before the tween manager, which takes the address of its loop. Members are built in
    // this order and destroyed in reverse.
    Engine::Runtime runtime;
    Engine::TweenManager tweens{&runtime.loop()};
    Vellgate::UI::Core::ColorAsset normal, modified;
    CoinBagUI* widget = nullptr;
    Engine::Image* flash = nullptr;
    Engine::Label* label = nullptr;
    // One entry per payment, in order of arrival, so paying a bag twice shows up as an extra
    // element.
    std::vector<int> paid;
};

TEST(CoinBagUITest, PaysTheBagWhenTheCoinLandsThenPulsesAndFlashes) {
    CoinBagRig rig;
    EXPECT_FALSE(rig.amountShown()) << "Init hides the amount";
    rig.widget->OnCoinBagPickedUp(25, true);
    EXPECT_EQ(rig.label->text(), "25");
    EXPECT_EQ(rig.label->color(), rig.modified.value());
    EXPECT_TRUE(rig.amountShown());
    rig.runtime.RunFrames(9); // the rise (0.15 s)
    EXPECT_NEAR(rig.widget->_coinBagTransitionRectTransform->anchoredPosition().y, 40.0f, 1e-3f);
    EXPECT_NEAR(rig.widget->_coinBagTransitionCanvasGroup->alpha(), 1.0f, 1e-3f);
    // 9 + 27 = 36 frames have now run, or 0.6 s. The rise and the flight take 0.15 + 0.5 = 0.65 s,
    // about 39 frames, so the coin is still some three frames short of the counter.
    rig.runtime.RunFrames(27); // most of the flight
    EXPECT_TRUE(rig.paid.empty()) << "nothing is paid before the coin lands";
    float peak = 1.0f;
    std::vector<float> flashAlphas;
    for (int frame = 0; frame < 60; ++frame) {
        rig.runtime.RunFrame();
        peak = std::max(peak, rig.iconScale());
        // Sampled only while the flash is active, so the last entry is the alpha just before it
        // was switched off. The check that this exceeds 0.3 means the flash ends before it has
        // faded out completely.
        if (rig.flash->sceneObject()->activeSelf()) flashAlphas.push_back(rig.flash->color().a);
    }
    EXPECT_EQ(rig.paid, std::vector<int>{25});
    // Grown by 0.3; the shrink's back ease swings a little further out first.
    EXPECT_GT(peak, 1.28f);
    // Full growth is 1 + 0.3 = 1.3. The lower bound leaves room for frames that miss the exact
    // top, the upper one for the swing of the back ease.
    EXPECT_LT(peak, 1.4f);
    EXPECT_FLOAT_EQ(rig.iconScale(), 1.0f);
    ASSERT_FALSE(flashAlphas.empty());
    EXPECT_NEAR(flashAlphas.front(), 1.0f, 1e-3f);
    EXPECT_GT(flashAlphas.back(), 0.3f);
    // Read from back to front the alphas must not fall, which means that in time order they never
    // rise. Equal neighbours pass.
    EXPECT_TRUE(std::is_sorted(flashAlphas.rbegin(), flashAlphas.rend())) << "the flash only fades";
    EXPECT_FALSE(rig.flash->sceneObject()->activeSelf());
    EXPECT_FALSE(rig.amountShown());
    EXPECT_EQ(rig.widget->_coinBagTransitionScaleGroup->localScale(), Engine::Vector3(1.0f));
}

TEST(CoinBagUITest, EachBagIsPaidOnceIntoTheRunItWasPickedUpIn) {
    struct Row {
        const char* name;
        std::vector<int> bags;                 // one every 20 frames
        std::function<void(CoinBagRig&)> at30; // during the first flight
        std::vector<int> paid;
        std::vector<int> paidToNextRun;
    };
    // Lives outside the loop because a row's callback holds a reference to it, and is cleared for
    // each row.
    std::vector<int> nextRun;
    const Row rows[] = {
        {"a bag of 0 coins runs the whole sequence and pays 0", {0}, nullptr, {0}, {}},
        {"two bags during one sequence restart the flight and pay each amount", {10, 20}, nullptr, {10, 20}, {}},
        {"the widget deactivated before the landing pays nothing (the run settles it)",
         {10},
         [](CoinBagRig& rig) { rig.widget->sceneObject()->SetActive(false); },
         {},
         {}},
        {"a flight landing after the HUD was shown for the next run pays the old run",
         {10},
         [&nextRun](CoinBagRig& rig) { rig.widget->Init([&nextRun](int amount) { nextRun.push_back(amount); }); },
         {10},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        nextRun.clear();
        CoinBagRig rig;
        for (int frame = 0; frame < 240; ++frame) {
            // With bags {10, 20} the pickups come at frames 0 and 20; at frame 40 the index is 2
            // and no more follow. The second pickup arrives about 11 frames into the first coin's
            // flight.
            if (frame % 20 == 0 && frame / 20 < static_cast<int>(row.bags.size()))
                rig.widget->OnCoinBagPickedUp(row.bags[frame / 20], false);
            // By now 30 frames have run since the first pickup: 9 of rise and 21 of the 30 in
            // flight. Rows without an action hold an empty function, which tests false.
            if (frame == 30 && row.at30) row.at30(rig);
            rig.runtime.RunFrame();
        }
        // Sorting a copy leaves the order of payment unchecked; the amounts and how often each
        // occurs still have to match.
        std::vector<int> paid = rig.paid;
        std::sort(paid.begin(), paid.end());
        EXPECT_EQ(paid, row.paid);
        // In the last row Init has replaced the callback in mid-flight, yet the 10 must reach the
        // callback that was current at the pickup.
        EXPECT_EQ(nextRun, row.paidToNextRun);
    }
}

TEST(CoinBagUITest, NoCollapseTimeSkipsThePulse) {
    CoinBagRig rig;
    rig.widget->_expandAndCollapseOutDuration = 0.0f;
    rig.widget->OnCoinBagPickedUp(5, false);
    EXPECT_EQ(rig.label->color(), rig.normal.value());
    float peak = 1.0f;
    // 90 frames are 1.5 s, well past the landing at about 0.65 s, so a pulse would have shown in
    // the peak.
    for (int frame = 0; frame < 90; ++frame) {
        rig.runtime.RunFrame();
        peak = std::max(peak, rig.iconScale());
    }
    EXPECT_EQ(rig.paid, std::vector<int>{5});
    EXPECT_FLOAT_EQ(peak, 1.0f);
    EXPECT_FALSE(rig.amountShown());
}

} // namespace
