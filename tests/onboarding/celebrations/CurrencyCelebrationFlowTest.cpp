// The currency flow against two real status bars: the amount shown from
// Init, the flight after the bar's switch at the flow's speed, the bounce,
// the count-up and the hand-back, a tap mid-flight, two flows in one popup
// and a template whose currency matches no reward.
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"

#include "../../ui/menu/StatusBarFixture.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "engine/base/VectorUtil.h"
#include "engine/scene/SceneManager.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "ui/core/MovingIcon.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using UI::Menu::StatusBarMode;
using UI::Menu::StatusLabel;

namespace {

// The flow reads its currency's wallet amount, so the fixture's coins and
// keys are real currencies here, made before the fixture's bars.
struct RealCurrencies {
    Economy::CurrencyParameters coins;
    Economy::CurrencyParameters keys;
};

// Bases are built in the order listed, so RealCurrencies has to stay first: the constructor hands
// the addresses of coins and keys to StatusBarFixture, which must find them already constructed.
// Destruction runs the other way round, so both currencies also outlive the fixture's bars.
class CurrencyCelebrationFlowTest : private RealCurrencies, public UI::Menu::Testing::StatusBarFixture {
protected:
    CurrencyCelebrationFlowTest() : StatusBarFixture(&coins, &keys) {
        statusBarManager = manager;
        // The provider captures this fixture and is held by the flow type, not by one flow, so it
        // has to be in place before a popup opens and is paired with the reset in the destructor.
        CurrencyCelebrationFlow::InitializeType([this] { return wallet; });
        // The small bar's coin label carries its icon, where the flight lands.
        Engine::SceneObject* icon = Engine::RectTransform::Create("CoinIcon", small.coins->transform());
        Engine::RectTransform::Of(icon)->setAnchoredPosition(Engine::Vector2(300.0f, 0.0f));
        small.coins->_currencyIcon = icon->AddComponent<Engine::Image>();

        Engine::RectTransform& root = Element("CelebrationPopup");
        popup = root.sceneObject()->AddComponent<CelebrationPopup>();
        popup->_flowContainer = &Element("Flows", false, &root);
        popup->_whiteOutImage = Element("WhiteOut", false, &root).sceneObject()->AddComponent<Engine::Image>();
        // The popup's root starts inactive, so nothing of it runs or shows until a test calls
        // Open.
        root.sceneObject()->SetActive(false);
        errorsLogged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                // Errors under other tags are left out, so the list holds the popup's own
                // complaints only.
                if (level >= Vellgate::Core::Logging::LogLevel::Error && tag == "CelebrationPopup")
                    errors.push_back(std::string(message));
            });
        // The wallet already holds the payout when a popup opens. A reward of 500 therefore starts
        // its display at 1500 - 500 = 1000 and ends at 1500.
        wallet->Set(coinType, 1500);
    }
    // The wallet provider set in the constructor captures this fixture, so the type is reset here,
    // before the next test's fixture takes its place.
    ~CurrencyCelebrationFlowTest() override { CurrencyCelebrationFlow::ResetForTests(); }

    // A coin flow template without a content module (its reveal ends at
    // once), with a moving icon that starts at the source rectangle.
    CurrencyCelebrationFlow* FlowTemplate(bool withIcon = true) {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("CoinsFlow", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<CurrencyCelebrationFlow>();
        flow->_rewardType = coinType;
        // Without the icon both the source and the moving icon stay unset, which is the case where
        // the flow has nothing to fly and goes on to the bounce.
        if (withIcon) {
            flow->_movingIconSource = &Element("Source", false, object->transform());
            flow->_movingIcon =
                Element("Icon", true, object->transform()).sceneObject()->AddComponent<UI::Core::MovingIcon>();
        }
        return flow;
    }
    // Loot is built from a raw pointer to its kind, so the kind is parked in kinds_ for the rest
    // of the test. The vector holds unique pointers, so growing it for a second entry does not
    // move the first kind. A null currency means coins.
    std::shared_ptr<PresentationObject> Entry(AbstractCelebrationFlowBase* flow, int amount,
                                              Economy::CurrencyParameters* currency = nullptr) {
        auto kind = std::make_unique<Economy::CurrencyLootParameters>();
        kind->setName("CoinsReward");
        kind->_currencyType = currency ? currency : coinType;
        kind->_flow = flow;
        kinds_.push_back(std::move(kind));
        return std::make_shared<PresentationObject>(std::make_shared<const Economy::Loot>(kinds_.back().get(), amount));
    }
    // The coin label of the bar on screen.
    std::string CoinText() const { return manager->GetCurrencyLabel(coinType)->label()->text(); }
    // Expected texts go through the label's own formatter, so the tests compare amounts and do not
    // depend on how a thousand is written.
    static std::string Shown(int amount) { return StatusLabel::GetCurrencyFormatted(amount); }
    // Null when no flow is showing or when it is of another type, so the tests assert on the
    // result before using it.
    CurrencyCelebrationFlow* Current() const { return dynamic_cast<CurrencyCelebrationFlow*>(popup->currentFlow()); }
    // The flow's source rectangle `distance` world units beside the bar's coin icon.
    void PlaceSourceFromTarget(CurrencyCelebrationFlow& flow, float distance) {
        // The offset is along x only, so the length of the flight equals distance and its duration
        // can be worked out from the speed.
        const Engine::Vector3 target = small.coins->iconTransform()->position();
        flow._movingIconSource->setPosition(target + Engine::Vector3(distance, 0.0f, 0.0f));
    }
    // Frames until the icon lands (at most limit); the frames taken.
    int FramesWhileFlying(UI::Core::MovingIcon* icon, int limit = 600) {
        // The limit keeps a flight that never lands from hanging the test; the caller then sees
        // the limit as the count and its duration check fails.
        int frames = 0;
        while (icon->isAnimating() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    CelebrationPopup* popup = nullptr;
    std::vector<std::unique_ptr<Economy::CurrencyLootParameters>> kinds_;
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed before the vector its handler writes to.
    Engine::Subscription errorsLogged;
};

TEST_F(CurrencyCelebrationFlowTest, TheAmountFliesInAfterTheBarsSwitchBouncesCountsUpAndTheBarIsHandedBack) {
    int dismissed = 0;
    popup->Open(*ui, {{Entry(FlowTemplate(), 500)}, false, [&] { ++dismissed; }});
    CurrencyCelebrationFlow* flow = Current();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->currencyAmount(), 1500) << "read after the payout";
    EXPECT_EQ(CoinText(), Shown(1000)) << "the wallet minus the reward from Init";
    wallet->Set(coinType, 1500);
    EXPECT_EQ(CoinText(), Shown(1000)) << "manual mode: the label leaves the wallet alone";

    Frames(13); // the 0.2 s start wait; the post-flow routine starts
    EXPECT_EQ(manager->currentStatusBarMode(), StatusBarMode::PopupWithoutShopButton);
    ASSERT_TRUE(manager->isAnimating());
    UI::Core::MovingIcon* icon = flow->_movingIcon;
    // Checked on every frame of the bar's switch, so a flight that starts even one frame early
    // fails here.
    while (manager->isAnimating()) {
        EXPECT_FALSE(icon->isAnimating()) << "the flight waits for the bar";
        Frames(1);
    }
    // The source is placed only once the bar has settled, since the icon's target moves with the
    // bar, and before the next frame, which starts the flight.
    PlaceSourceFromTarget(*flow, 5.0f);
    Frames(1);
    ASSERT_TRUE(icon->isAnimating());
    // The extra one is the frame already run above to start the flight. 5 units at 2.5 per second
    // give 2 s, with three frames of slack.
    const int flown = FramesWhileFlying(icon) + 1;
    EXPECT_NEAR(flown * Delta, 2.0f, 3 * Delta) << "5 world units at 2.5 units per second";
    EXPECT_EQ(CoinText(), Shown(1000)) << "still the amount before the reward";
    // The two frame counts bracket the 0.1 s delay: after 5 frames the old amount still shows,
    // after 3 more the new one.
    Frames(5);
    EXPECT_EQ(CoinText(), Shown(1000)) << "the bounce, then 0.1 s";
    Frames(3);
    EXPECT_EQ(CoinText(), Shown(1500)) << "the wallet amount after 0.1 s";
    // Brackets the hold in the same way: the popup mode is still set here and gone 8 frames later.
    Frames(55);
    EXPECT_EQ(manager->currentStatusBarMode(), StatusBarMode::PopupWithoutShopButton);
    Frames(8);
    EXPECT_EQ(manager->currentStatusBarMode(), StatusBarMode::None) << "1 s after the count-up";

    popup->TapCurrentFlow();
    Frames(3);
    EXPECT_EQ(dismissed, 1);
    // A new amount is needed, because the label already shows 1500 and setting that again could
    // not tell a following label from a frozen one.
    wallet->Set(coinType, 1700);
    EXPECT_EQ(CoinText(), Shown(1700)) << "manual mode is off: the label follows the wallet again";
    EXPECT_EQ(wallet->GetCurrencyAmount(*coinType), 1700) << "the flow paid nothing";
}

TEST_F(CurrencyCelebrationFlowTest, ATapMidFlightEndsWithTheFullAmountModeNoneAndManualModeOff) {
    popup->Open(*ui, {{Entry(FlowTemplate(), 500)}, false, nullptr});
    CurrencyCelebrationFlow* flow = Current();
    ASSERT_NE(flow, nullptr);
    Frames(13);
    // Runs out the bar's switch, so the next few frames fall inside the flight and the tap
    // interrupts it.
    FramesUntilSettled();
    Frames(3);
    ASSERT_TRUE(flow->_movingIcon->isAnimating());
    popup->TapCurrentFlow();
    Frames(1);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(CoinText(), Shown(1500));
    EXPECT_EQ(manager->currentStatusBarMode(), StatusBarMode::None);
    EXPECT_FALSE(flow->_movingIcon->isAnimating()) << "the icon does not land after the flow";
    wallet->Set(coinType, 1600);
    EXPECT_EQ(CoinText(), Shown(1600)) << "never left in manual mode";
}

TEST_F(CurrencyCelebrationFlowTest, WithoutAMovingIconTheBounceAndCountUpRemain) {
    popup->Open(*ui, {{Entry(FlowTemplate(false), 500)}, false, nullptr});
    Frames(13);
    // A count above zero shows that the bar really was switching, so the flow had something to
    // wait for.
    const int settling = FramesUntilSettled();
    EXPECT_GT(settling, 0);
    EXPECT_EQ(CoinText(), Shown(1000));
    Frames(8);
    EXPECT_EQ(CoinText(), Shown(1500)) << "0.1 s after the bar settled";
    popup->Dismiss();
}

// Both flows are initialised when the popup shows; the second starts from
// the wallet minus its own reward, though the first counted up meanwhile.
TEST_F(CurrencyCelebrationFlowTest, TwoCurrencyFlowsInOnePopupEachStartFromTheirOwnAmount) {
    // Both entries share one template, yet each gets a flow of its own. Their starting amounts are
    // 1500 - 500 = 1000 and 1500 - 200 = 1300.
    CurrencyCelebrationFlow* flowTemplate = FlowTemplate(false);
    popup->Open(*ui, {{Entry(flowTemplate, 500), Entry(flowTemplate, 200)}, false, nullptr});
    ASSERT_EQ(popup->celebrationFlows().size(), 2u);
    EXPECT_EQ(CoinText(), Shown(1000)) << "the first flow's DoStart, after both Inits";
    Frames(120);
    EXPECT_EQ(CoinText(), Shown(1500));
    popup->TapCurrentFlow();
    // The change of flow takes an unstated number of frames, so the loop polls for it; the bound
    // turns a popup that never moves on into the failed assertion below.
    for (int frame = 0; frame < 120 && popup->currentFlow() != popup->celebrationFlows()[1]; ++frame)
        Frames(1);
    ASSERT_EQ(popup->currentFlow(), popup->celebrationFlows()[1]);
    EXPECT_EQ(CoinText(), Shown(1300)) << "the second flow's DoStart";
    // Closing while the second flow still shows 1300 must also bring the label back to the wallet
    // amount.
    popup->Dismiss();
    EXPECT_EQ(CoinText(), Shown(1500));
}

TEST_F(CurrencyCelebrationFlowTest, ACurrencyThatMatchesNoRewardIsLoggedOnceAndSkipped) {
    Economy::CurrencyParameters hammers;
    hammers.setName("Hammers");
    CurrencyCelebrationFlow* flowTemplate = FlowTemplate();
    // Only the template names hammers; the entry's reward stays in coins, and this mismatch is
    // what the flow has to refuse.
    flowTemplate->_rewardType = &hammers;
    int dismissed = 0;
    popup->Open(*ui, {{Entry(flowTemplate, 500)}, false, [&] { ++dismissed; }});
    Frames(2);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "The currency celebration of Hammers cannot show the reward 500xCoinsReward.");
    // Counts the messages about this flow instead of the whole list, so other popup errors would
    // not disturb the check for a single report.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("currency celebration") != std::string::npos; }),
              1);
    EXPECT_EQ(dismissed, 1) << "the popup closes and runs its dismiss action";
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(CoinText(), Shown(1500)) << "the bar was not touched";
}

} // namespace
