// The medal flow takes only a medal entry: any other is refused with its
// message, and the popup drops it and shows the rest. It walks every
// reward of every achieved goal: between rewards of one goal only the loot
// part fades, between goals the whole block with its medal; each reward
// plays its medal's sound by tier; a tap halves the later transitions and
// pauses but not the final wait. Against real status bars: coins and keys
// count up from the amounts before the rewards, other kinds fly nothing,
// and the bar is handed back at the end.
#include "onboarding/celebrations/ChallengeMedalCelebrationFlow.h"

#include "../../ui/menu/StatusBarFixture.h"
#include "CelebrationFixture.h"
#include "TestMedal.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "liveops/events/IMedal.h"
#include "ui/core/IUISound.h"
#include "ui/core/MovingIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Vellgate;
using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;

namespace {

// A goal with set answers. It owns its rewards but merely points to the medal, which must outlive
// it.
class FixedGoal final : public LiveOps::Events::IChallengeEventGoal {
public:
    FixedGoal(const Tests::TestMedal* medal, std::vector<Economy::Loot> rewards)
        : _medal(medal), _rewards(std::move(rewards)) {}
    const LiveOps::Events::IMedal* medal() const override { return _medal; }
    const std::vector<Economy::Loot>& rewards() const override { return _rewards; }
    const std::string& text() const override { return _text; }
    std::string ToString() const override { return _text; }

private:
    const Tests::TestMedal* _medal;
    std::vector<Economy::Loot> _rewards;
    std::string _text = "goal";
};

class MedalSound final : public UI::Core::IUISound {
public:
    MedalSound(std::string name, std::vector<std::string>* played) : _name(std::move(name)), _played(played) {}
    void Play() override { _played->push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>* _played;
};

class ChallengeMedalCelebrationFlowTest : public CelebrationFixture {
protected:
    // Sounds asked for without a name go to a separate list, so that played holds named sounds
    // alone and can be compared as a whole.
    ChallengeMedalCelebrationFlowTest() {
        ui->SetSoundFactory([this](const std::string& name) -> std::unique_ptr<UI::Core::IUISound> {
            return std::make_unique<MedalSound>(name, name.empty() ? &ignored : &played);
        });
    }
    // Builds the flow by hand with the parts it animates. The nesting matters: the loot group lies
    // inside the block group, so fading the block hides the loot without touching the loot group's
    // own alpha, and Run can tell the two fades apart.
    ChallengeMedalCelebrationFlow* MakeFlow() {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate("Medal", std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<ChallengeMedalCelebrationFlow>();
        Engine::Transform* root = object->transform();
        flow->_rewardRoot = &Element("RewardRoot", false, root);
        flow->_rewardCanvasGroup =
            Element("Block", true, flow->_rewardRoot).sceneObject()->GetComponent<Engine::CanvasGroup>();
        flow->_rewardLootCanvasGroup = Element("Loot", true, flow->_rewardCanvasGroup->transform())
                                           .sceneObject()
                                           ->GetComponent<Engine::CanvasGroup>();
        flow->_rankLabel = Element("Rank", false, root).sceneObject()->AddComponent<Engine::Label>();
        flow->_rewardAmountLabel = Element("Amount", false, root).sceneObject()->AddComponent<Engine::Label>();
        flow->_rewardMedal = Element("Medal", false, root).sceneObject()->AddComponent<Engine::Image>();
        flow->_scoreLayout = &Element("Score", false, root);
        flow->_scoreLabel =
            Element("ScoreLabel", false, flow->_scoreLayout).sceneObject()->AddComponent<Engine::Label>();
        flow->_rewardSounds = {"Tier1", "Tier2"};
        return flow;
    }
    // The loot in the entry serves to carry the flow template through its kind; the amounts on
    // screen come from the goals. Those are passed as raw pointers and must stay alive while the
    // popup plays.
    std::shared_ptr<ChallengeMedalPresentationObject>
    MedalEntry(ChallengeMedalCelebrationFlow* flowTemplate,
               std::vector<const LiveOps::Events::IChallengeEventGoal*> goals) {
        return std::make_shared<ChallengeMedalPresentationObject>(
            std::make_shared<const Economy::Loot>(Kind("Gold", flowTemplate), 1), nullptr, "1,234", std::move(goals),
            100, 5);
    }

    // What the flow showed, reward by reward: the frame the amount changed,
    // and whether the block and the loot part had faded out (gone from
    // visible to alpha 0) since the reward before.
    struct Shown {
        std::string amount;
        int frame;
        bool blockFaded;
        bool lootFaded;
    };
    // Steps the popup and adds a row whenever the amount label changes, then a closing row named
    // end once the flow can be clicked away, so three rewards give four rows. It stops early if
    // the flow is no longer the current one. A tapAt of -1 never matches i, so no tap is made.
    std::vector<Shown> Run(ChallengeMedalCelebrationFlow* flow, int frames, int tapAt = -1) {
        std::vector<Shown> shown;
        std::string last = flow->_rewardAmountLabel->text();
        bool blockFaded = false, lootFaded = false;
        float block = flow->_rewardCanvasGroup->alpha(), loot = flow->_rewardLootCanvasGroup->alpha();
        for (int i = 0; i < frames && popup->currentFlow() == flow; ++i) {
            if (i == tapAt) flow->Clicked();
            Frame();
            const float blockNow = flow->_rewardCanvasGroup->alpha(), lootNow = flow->_rewardLootCanvasGroup->alpha();
            // Looks for the step from visible to exactly 0, not for 0 itself, as a group that
            // starts out at 0 has not faded. The flag then stays set, because the amount may
            // change some frames after the fade has ended.
            blockFaded = blockFaded || (block > 0.0f && blockNow == 0.0f);
            lootFaded = lootFaded || (loot > 0.0f && lootNow == 0.0f);
            block = blockNow;
            loot = lootNow;
            // A reward is noticed by its text, so two in a row with the same amount would be taken
            // for one. The tests use amounts that differ from one reward to the next.
            if (flow->_rewardAmountLabel->text() != last) {
                last = flow->_rewardAmountLabel->text();
                shown.push_back({last, frame, blockFaded, lootFaded});
                // Cleared with each row, so a fade is charged to the one reward that follows it.
                blockFaded = lootFaded = false;
            }
            // A tap during the rewards goes through Clicked() while canClick() is still false;
            // once it turns true the rewards are over.
            if (flow->canClick()) {
                shown.push_back({"end", frame, false, false});
                break;
            }
        }
        return shown;
    }

    std::vector<std::string> played;
    std::vector<std::string> ignored;
    CelebratedKind* coins = Kind("Coins", nullptr);
    // The number is the tier that picks the sound. MakeFlow gives the flow two sounds, so 5 lies
    // above them and 0 below.
    Tests::TestMedal bronze{"Bronze", 1};
    Tests::TestMedal silver{"Silver", 2};
    Tests::TestMedal diamond{"Diamond", 5};
    Tests::TestMedal wood{"Wood", 0};
};

TEST_F(ChallengeMedalCelebrationFlowTest, AnEntryOfAnotherTypeIsRefusedAndThePopupShowsTheRest) {
    // The flow's parts are left unset, as it is refused at Init and does not come to play.
    Engine::SceneObject* object =
        Engine::SceneManager::active()->CreateTemplate("Medal", std::make_unique<Engine::RectTransform>());
    CelebratedKind* medal = Kind("Gold", object->AddComponent<ChallengeMedalCelebrationFlow>());
    CelebratedKind* next = Kind("Next", Flow("next"));
    popup->Open(*ui, {{Entry(medal), Entry(next)}, false, nullptr});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Value must be a ChallengeMedalPresentationObject"), std::string::npos) << errors[0];
    EXPECT_EQ(FlowTags(), std::vector<std::string>{"next"}) << "only the good entry is kept";
    popup->Dismiss();
}

TEST_F(ChallengeMedalCelebrationFlowTest, TheMedalFadesOnlyBetweenGoalsAndEachRewardPlaysItsTiersSound) {
    ChallengeMedalCelebrationFlow* flowTemplate = MakeFlow();
    const FixedGoal first(&bronze, {Economy::Loot(coins, 10), Economy::Loot(coins, 20)});
    const FixedGoal second(&diamond, {Economy::Loot(coins, 30), Economy::Loot(coins, 40)});
    const FixedGoal third(&wood, {Economy::Loot(coins, 50)});
    popup->Open(*ui, {{MedalEntry(flowTemplate, {&first, &second, &third})}, false, nullptr});
    auto* flow = static_cast<ChallengeMedalCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->_scoreLabel->text(), "1,234");
    EXPECT_EQ(flow->_scoreLayout->localScale().x, 0.0f);
    EXPECT_EQ(flow->_rewardRoot->localScale().x, 0.0f);

    const std::vector<Shown> shown = Run(flow, 1200);
    ASSERT_EQ(shown.size(), 6u);
    struct Row {
        const char* amount;
        bool blockFaded;
        bool lootFaded;
    };
    // The first reward has nothing before it to fade. 20 and 40 stay within their goal, so the
    // loot part alone fades; 30 and 50 open a new goal, so the block fades and the loot group
    // keeps its own alpha.
    const Row rows[] = {
        {"10", false, false}, {"20", false, true}, {"30", true, false}, {"40", false, true}, {"50", true, false}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].amount);
        EXPECT_EQ(shown[i].amount, rows[i].amount);
        EXPECT_EQ(shown[i].blockFaded, rows[i].blockFaded) << "the medal part fades only when the goal changes";
        EXPECT_EQ(shown[i].lootFaded, rows[i].lootFaded);
    }
    EXPECT_EQ(flow->_rewardMedal->sprite(), "Medals/Wood");
    // Tier 1, tier 5 (above the two sounds: the last), tier 0 (none).
    EXPECT_EQ(played, (std::vector<std::string>{"Tier1", "Tier1", "Tier2", "Tier2"}));
    popup->TapCurrentFlow();
}

// Plays the same goal twice, first without a tap and then with one, and compares the gaps between
// rows, so the time before the first reward does not matter.
TEST_F(ChallengeMedalCelebrationFlowTest, ATapHalvesTheLaterTransitionsAndPausesButNotTheFinalWait) {
    const FixedGoal goal(&silver, {Economy::Loot(coins, 1), Economy::Loot(coins, 2), Economy::Loot(coins, 3)});
    // With t = 0.2 s the first gap is 3 x 0.2 + 0.5 = 1.1 s, or 66 frames. A tap halves t and the
    // pause: 3 x 0.1 + 0.25 = 0.55 s, or 33 frames. In the second gap it saves 2 x 0.1 + 0.25 =
    // 0.45 s, or 27 frames; were the final 0.5 s halved too, that would be 42.
    struct Timing {
        int secondToThird; // wait t, fade in t, pause 0.5 s, fade out t
        int thirdToEnd;    // wait t, fade in t, pause 0.5 s, the final 0.5 s, the tap label
    };
    Timing timings[2] = {};
    for (int tapped = 0; tapped < 2; ++tapped) {
        ChallengeMedalCelebrationFlow* flowTemplate = MakeFlow();
        popup->Open(*ui, {{MedalEntry(flowTemplate, {&goal})}, false, nullptr});
        auto* flow = static_cast<ChallengeMedalCelebrationFlow*>(popup->currentFlow());
        ASSERT_NE(flow, nullptr);
        // The tap comes on the second step, well before the second reward, so the gaps measured
        // below lie wholly after it.
        std::vector<Shown> shown = Run(flow, 1200, tapped ? 1 : -1);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_FLOAT_EQ(flow->transitionTime(), tapped ? 0.1f : 0.2f);
        timings[tapped] = {shown[2].frame - shown[1].frame, shown[3].frame - shown[2].frame};
        popup->TapCurrentFlow();
        Frames(5);
    }
    EXPECT_NEAR(timings[0].secondToThird, 66, 2) << "1.1 s untapped";
    EXPECT_NEAR(timings[1].secondToThird, 33, 2) << "halved once tapped";
    EXPECT_NEAR(timings[0].thirdToEnd - timings[1].thirdToEnd, 27, 2)
        << "0.45 s shorter: the final 0.5 s stays as it is";
}

// The medal flow's currencies are the coin and key kinds its currency
// data names, made before the fixture's bars.
struct MedalCurrencies {
    Economy::CoinParameters coins;
    Economy::KeyParameters keys;
    Economy::CurrencyData data;
};

// The order of the bases is needed: MedalCurrencies comes first, so coins and keys are built
// before StatusBarFixture receives their addresses, and are destroyed after it.
class ChallengeMedalFlightTest : protected MedalCurrencies, public UI::Menu::Testing::StatusBarFixture {
protected:
    ChallengeMedalFlightTest() : StatusBarFixture(&coins, &keys) {
        statusBarManager = manager;
        data._coinParameters = &coins;
        data._keyParameters = &keys;
        // The small bar's labels carry their icons, where the flights land.
        for (UI::Menu::StatusLabelCurrency* label : {small.coins, small.keys}) {
            Engine::SceneObject* icon = Engine::RectTransform::Create("Icon", label->transform());
            label->_currencyIcon = icon->AddComponent<Engine::Image>();
        }
        // Wires up the popup as CelebrationFixture does, since this class derives from the status
        // bar fixture instead.
        Engine::RectTransform& root = Element("CelebrationPopup");
        popup = root.sceneObject()->AddComponent<CelebrationPopup>();
        popup->_flowContainer = &Element("Flows", false, &root);
        popup->_whiteOutImage = Element("WhiteOut", false, &root).sceneObject()->AddComponent<Engine::Image>();
        root.sceneObject()->SetActive(false);
        // The wallet already holds the goal's rewards: 125 is 100 + 25 coins and 8 is 5 + 3 keys.
        // The flow has to start its count below what the wallet says.
        wallet->Set(coinType, 125);
        wallet->Set(keyType, 8);
    }
    Economy::CurrencyLootParameters* Currency(Economy::CurrencyParameters* type) {
        auto kind = std::make_unique<Economy::CurrencyLootParameters>();
        kind->_currencyType = type;
        Economy::CurrencyLootParameters* made = kind.get();
        kinds_.push_back(std::move(kind));
        return made;
    }
    std::string Text(Economy::CurrencyParameters* type) const {
        return manager->GetCurrencyLabel(type)->label()->text();
    }
    static std::string Shown(int amount) { return UI::Menu::StatusLabel::GetCurrencyFormatted(amount); }

    CelebrationPopup* popup = nullptr;
    std::vector<std::unique_ptr<Economy::LootParameters>> kinds_;
};

TEST_F(ChallengeMedalFlightTest, CoinsAndKeysCountUpFromTheAmountsBeforeAndOtherKindsDoNotFly) {
    Engine::SceneObject* object =
        Engine::SceneManager::active()->CreateTemplate("Medal", std::make_unique<Engine::RectTransform>());
    auto* flowTemplate = object->AddComponent<ChallengeMedalCelebrationFlow>();
    flowTemplate->_currencyData = &data;
    flowTemplate->_movingIconStart = &Element("Start", false, object->transform());
    flowTemplate->_movingCoinIcon =
        Element("CoinIcon", true, object->transform()).sceneObject()->AddComponent<UI::Core::MovingIcon>();
    flowTemplate->_movingKeyIcon =
        Element("KeyIcon", true, object->transform()).sceneObject()->AddComponent<UI::Core::MovingIcon>();
    // A long flight spans many frames, so looking at isAnimating() once per frame does not miss
    // it.
    flowTemplate->_movingIconStart->setPosition(Engine::Vector3(-3000.0f, 0.0f, 0.0f)); // flights of over a second
    flowTemplate->_movingIconSpeed = 2000.0f;
    auto medalKind = std::make_unique<Economy::CurrencyLootParameters>();
    medalKind->_flow = flowTemplate;
    // Pushed first, so kinds_.front() is still this kind when the entry is made, after Currency()
    // has added more.
    kinds_.push_back(std::move(medalKind));
    kinds_.push_back(std::make_unique<PlainKind>());
    Economy::LootParameters* other = kinds_.back().get();
    const Tests::TestMedal gold{"Gold", 3};
    // A loot is never below 1, so there is no coin reward of 0 to show.
    const FixedGoal goal(
        &gold, {Economy::Loot(Currency(coinType), 25), Economy::Loot(other, 7), Economy::Loot(Currency(keyType), 3)});
    auto entry = std::make_shared<ChallengeMedalPresentationObject>(
        std::make_shared<const Economy::Loot>(kinds_.front().get(), 1), nullptr, "900",
        std::vector<const LiveOps::Events::IChallengeEventGoal*>{&goal}, 100, 5);
    popup->Open(*ui, {{entry}, false, nullptr});
    auto* flow = dynamic_cast<ChallengeMedalCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr);

    Frames(14); // the 0.2 s start wait: the content animation begins
    EXPECT_EQ(Text(coinType), Shown(100)) << "the coins before the rewards";
    EXPECT_EQ(Text(keyType), Shown(5));
    int coinFlights = 0, keyFlights = 0;
    bool coinFlying = false, keyFlying = false;
    // Starts from the text shown now and grows on a change, so the expected pair of 100 and 125
    // also rules out a step in between or a fall back.
    std::vector<std::string> coinTexts{Text(coinType)};
    for (int i = 0; i < 900 && !flow->canClick(); ++i) {
        Frames(1);
        // Adds 1 on the frame where the icon goes from still to moving, so a flight counts once
        // however long it lasts. The remembered state must be updated after this, or no start
        // would be seen.
        coinFlights += !coinFlying && flow->_movingCoinIcon->isAnimating();
        keyFlights += !keyFlying && flow->_movingKeyIcon->isAnimating();
        coinFlying = flow->_movingCoinIcon->isAnimating();
        keyFlying = flow->_movingKeyIcon->isAnimating();
        if (Text(coinType) != coinTexts.back()) coinTexts.push_back(Text(coinType));
    }
    // The loop also ends after 900 frames, or 15 s, so this tells a finished flow from one that
    // ran out of time.
    ASSERT_TRUE(flow->canClick());
    EXPECT_EQ(coinFlights, 1) << "the other kind flies nothing";
    EXPECT_EQ(keyFlights, 1);
    EXPECT_EQ(coinTexts, (std::vector<std::string>{Shown(100), Shown(125)}));
    EXPECT_EQ(Text(keyType), Shown(8));
    EXPECT_EQ(manager->currentStatusBarMode(), UI::Menu::StatusBarMode::None);

    popup->TapCurrentFlow();
    Frames(3);
    // Changes the wallet after the flow has ended: had the flow kept hold of the label, it would
    // still read 125.
    wallet->Set(coinType, 300);
    EXPECT_EQ(Text(coinType), Shown(300)) << "handed back: the label follows the wallet again";
}

} // namespace
