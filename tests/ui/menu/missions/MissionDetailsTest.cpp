// The mission details popup: the slider fill, the duration and its punch,
// the price colours, the team cleared on a hide without a start, and the
// start paid exactly once.

#include "MissionTeamFixture.h"
#include "ScriptedServices.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionRewardBox.h"
#include "ui/menu/missions/MissionRewardSlider.h"
#include "ui/menu/missions/MissionStartButton.h"

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

// Makes the popup's life-cycle methods public, so that a test can show, refresh and hide the popup
// itself without a UI system doing it.
class Details final : public MissionDetailsPopup {
public:
    using MissionDetailsPopup::GainedFocus;
    using MissionDetailsPopup::Hid;
    using MissionDetailsPopup::Showing;
};

// Writes briefs into the same journal as the wallet's spends and gains, so that one list shows
// their order.
class RecordingPoster final : public IBriefPoster {
public:
    // The journal is not owned and has to outlive the poster; in the fixture it belongs to a base
    // class and so is built first and destroyed last.
    explicit RecordingPoster(Journal& journal) : _journal(&journal) {}
    // The entry ends in the brief's size, or 0 when none is given: "brief FillTeamMissionBrief 22"
    // was shown with size 22.
    void ShowBrief(const std::string& text, int, std::optional<Engine::Vector2>, std::optional<int> size) override {
        _journal->push_back("brief " + text + " " + std::to_string(size.value_or(0)));
    }

private:
    Journal* _journal;
};

// Wires a details popup and its start button by hand. Open gives the popup a mission and a filled
// wallet, FillTeam puts crew on it, and the tests then press the button or hide the popup and
// compare journal, balance and mission state.
class MissionDetailsTest : public MissionTeamFixture {
protected:
    MissionDetailsTest() {
        kit.price.setName("Gems");
        // Four different colours, so that a colour read from a label tells which asset it came
        // from.
        normal._value = Engine::Color::White;
        changed._value = Engine::Color(0.2f, 1.0f, 0.2f, 1.0f);
        notEnough._value = Engine::Color(1.0f, 0.1f, 0.1f, 1.0f);
        modified._value = Engine::Color(0.3f, 0.9f, 1.0f, 1.0f);
        // The poster source belongs to the type and captures this fixture, so it has to be reset
        // when the fixture goes.
        MissionStartButton::InitializeType([this] { return &poster; }, {});

        Engine::SceneObject* o = Object("Details");
        details = o->AddComponent<Details>();
        details->_playOpenAudio = false;
        details->_timeLeftLabel = LabelUnder("Duration", o->transform());
        details->_normalDurationColor = &normal;
        details->_modifiedDurationColor = &modified;
        details->_teamContainer = Object("Team", o->transform())->transform();
        Engine::SceneObject* cardObject = Object("CardTemplate");
        details->_teamCardTemplate = cardObject->AddComponent<MissionTeamCard>();
        cardObject->SetActive(false);

        Engine::SceneObject* buttonObject = Object("Start", o->transform());
        button = buttonObject->AddComponent<MissionStartButton>();
        button->_buttonRect = Engine::RectTransform::Of(buttonObject);
        button->_buttonAmountLabel = LabelUnder("Amount", buttonObject->transform());
        button->_buttonStartLabel = LabelUnder("Caption", buttonObject->transform());
        button->_normalColor = &normal;
        button->_priceChangedColor = &changed;
        button->_notEnoughCurrencyColor = &notEnough;
        details->_startButton = button;
        // Spends and gains are both noted, so a refund shows up as a spend followed by an earn and
        // not merely as an unchanged balance.
        spent = kit.wallet->onCurrencySpent().Subscribe(
            [this](const Economy::CurrencyItem& item) { journal.push_back("spend " + std::to_string(item.count())); });
        gained = kit.wallet->onCurrencyGained().Subscribe(
            [this](Economy::CurrencyParameters&, int count) { journal.push_back("earn " + std::to_string(count)); });
    }
    ~MissionDetailsTest() override { MissionStartButton::ResetTypeForTests(); }

    // Order matters here: the wallet is filled after Build, and the journal is cleared after that
    // so the opening balance does not appear as an "earn". The popup gets its services and payload
    // before Load and Showing.
    void Open(int balance = 20) {
        Build();
        if (balance > 0) kit.wallet->Earn("test", {Economy::CurrencyItem(&kit.price, balance)});
        journal.clear();
        // Wraps the real services, so that a test can set the price, refuse a start or count the
        // starts while the rest runs as usual.
        services = std::make_shared<ScriptedServices>(
            std::make_shared<MissionDetailsServices>(kit.service, kit.wallet, kit.assignments));
        details->SetServices(services);
        details->setPayload({kit.service->currentMissions()[0]});
        details->Load();
        details->Showing();
    }
    // Valid once Open has given the popup its payload.
    Hideout::Missions::MissionAssignment& mission() { return *details->assignment(); }
    // Writes the pending team straight into the mission, one member for each slot in the order
    // they were added, then refreshes the popup through GainedFocus. At least as many members as
    // slots must have been added.
    void FillTeam() {
        for (std::size_t i = 0; i < mission().mission().slots().size(); ++i)
            mission().pendingAssignees()[static_cast<int>(i)] = &members[i];
        details->GainedFocus();
    }
    int Balance() { return kit.wallet->GetCurrencyAmount(kit.price); }

    Core::ColorAsset normal, changed, notEnough, modified;
    RecordingPoster poster{journal};
    Details* details = nullptr;
    MissionStartButton* button = nullptr;
    std::shared_ptr<ScriptedServices> services;
    Engine::Subscription spent, gained;
};

TEST(MissionDetailsSliderFillTest, FillsByThePowerBetweenTheRewardThresholds) {
    // The loot is left empty because the fill depends on the thresholds alone.
    auto rewards = [](std::vector<int> thresholds) {
        std::vector<Hideout::Missions::MissionLoot> list;
        for (int t : thresholds)
            list.emplace_back(t, Economy::Loot());
        return list;
    };
    struct Row {
        std::vector<int> thresholds;
        float power, fill;
    };
    // Each reward is worth an equal step of 0.975. With three rewards a step is 0.325, and a power
    // of 300 is two steps plus half of the way from 200 to 400: 0.65 + 0.1625 = 0.8125. Reaching
    // the last of the three fills the bar to 1. Two equal thresholds have no distance between them
    // and must still give a finite fill.
    for (const Row& row :
         {Row{{100, 200, 400}, 300.0f, 0.8125f}, Row{{100, 200, 400}, 400.0f, 1.0f}, Row{{100, 100}, 150.0f, 0.4875f},
          Row{{100, 200, 400}, 0.0f, 0.0f}, Row{{100, 200, 400}, 100.0f, 0.325f}})
        EXPECT_FLOAT_EQ(MissionDetailsPopup::SliderFill(rewards(row.thresholds), row.power, 0.975f), row.fill)
            << row.power;
}

TEST_F(MissionDetailsTest, ThePriceColourFollowsTheBasePriceAndTheWallet) {
    Open(20);
    // The rows below are chosen around this base price of 5 and the balance of 20.
    ASSERT_EQ(mission().mission().basePrice().count(), 5);
    EXPECT_EQ(button->_buttonAmountLabel->text(), "5");
    EXPECT_EQ(button->_buttonAmountLabel->color(), normal.value());

    struct Row {
        int price;
        Engine::Color color;
    };
    // 4 differs from the base price and can be paid; 50 differs too, but is more than the 20 in
    // the wallet, and the missing money decides the colour; 5 is the base price again.
    for (const Row& row : {Row{4, changed.value()}, Row{50, notEnough.value()}, Row{5, normal.value()}}) {
        button->OnHid(); // the first value after a showing is set at once
        services->price = Economy::CurrencyItem(&kit.price, row.price);
        details->UpdateUI(true);
        EXPECT_EQ(button->_buttonAmountLabel->color(), row.color) << row.price;
    }
    EXPECT_FALSE(button->enabledLook()); // the team is empty
}

TEST_F(MissionDetailsTest, AFasterTeamPunchesTheDurationAFifthOfASecondLaterInTheModifiedColour) {
    Add("fast", 5, nullptr).GiveFasterMissions(0.2f);
    Add("b", 5, nullptr);
    Open();
    const std::string before = details->_timeLeftLabel->text();
    EXPECT_EQ(details->_timeLeftLabel->color(), normal.value());

    FillTeam();
    // The new duration is shown at once; its colour and punch come later.
    EXPECT_NE(details->_timeLeftLabel->text(), before);
    // The two steps lie on either side of the 0.2 seconds: 0.15 is still before the punch, 0.25 in
    // all is after it.
    Advance(0.15f);
    EXPECT_EQ(details->_timeLeftLabel->color(), normal.value());
    Advance(0.1f);
    EXPECT_EQ(details->_timeLeftLabel->color(), modified.value());
    // A scale above 1 shows that the punch is still under way at this moment.
    EXPECT_GT(details->_timeLeftLabel->transform()->localScale().x, 1.0f);
}

TEST_F(MissionDetailsTest, AYellowFirstMemberShowsTheStartButtonInItsOnboardingColours) {
    Onboarding::OnboardingSaveKey startKey;
    startKey.setName("OnboardingMissionDetailsStart");
    Core::ButtonColors start, onboarding;
    // Popup and button are given the same key object, so a completion by the tap is seen by both.
    details->_startMissionOnboardingSaveKey = &startKey;
    details->_yellowColorAffinity = &yellow;
    button->_buttonEffect = Object("StartLook")->AddComponent<Core::ButtonEffect>();
    button->_buttonStartColors = &start;
    button->_buttonOnboardingColors = &onboarding;
    button->_startMissionOnboardingSaveKey = &startKey;
    // The first member added goes into the first slot, so the order of these two calls makes the
    // yellow one the first member.
    Add("y", 5, &yellow);
    Add("b", 5, &blue);
    Open();
    FillTeam();
    // Compared by address, since both colour sets are left at their defaults.
    EXPECT_EQ(button->_buttonEffect->colors(), &onboarding);

    // The tap completes the key; the next refresh uses the start colours.
    button->OnButtonPressed();
    details->GainedFocus();
    EXPECT_TRUE(startKey.completed());
}

TEST_F(MissionDetailsTest, HidingWithoutAStartClearsThePendingTeam) {
    Add("a", 5, nullptr);
    Add("b", 5, nullptr);
    Open();
    FillTeam();
    ASSERT_EQ(details->teamCards().size(), mission().mission().slots().size());
    details->Hid();
    EXPECT_TRUE(mission().pendingAssignees().empty());
    // -1 stands for no price shown yet, so the next showing sets its price at once.
    EXPECT_EQ(button->previousPrice(), -1);
}

TEST_F(MissionDetailsTest, AStartIsOneSpendAndStartsTheMission) {
    Add("a", 5, nullptr);
    Add("b", 5, nullptr);
    Open(20);
    FillTeam();
    EXPECT_TRUE(button->enabledLook());
    button->OnButtonPressed();
    // The exact list also rules out a refund or a brief after the spend.
    EXPECT_EQ(journal, (Journal{"spend 5"}));
    EXPECT_EQ(Balance(), 15);
    EXPECT_TRUE(mission().hasBeenStarted());
    details->Hid();
    // After a start the hide leaves the team in place, unlike the hide without one.
    EXPECT_EQ(mission().pendingAssignees().size(), 2u);
}

TEST_F(MissionDetailsTest, AStartRefusedAfterTheSpendGivesTheSameItemsBack) {
    Add("a", 5, nullptr);
    Add("b", 5, nullptr);
    Open(20);
    FillTeam();
    // Set once the team is whole and the money is there, so the press gets past those checks and
    // the refusal comes after the spend.
    services->refuseStart = true;
    button->OnButtonPressed();
    // The 5 are back in the wallet before the player is told anything.
    EXPECT_EQ(journal, (Journal{"spend 5", "earn 5", "brief FillTeamMissionBrief 22"}));
    EXPECT_EQ(Balance(), 20);
    EXPECT_FALSE(mission().hasBeenStarted());
}

TEST_F(MissionDetailsTest, NothingIsSpentWithoutTheMoneyAWholeTeamOrTheMission) {
    Add("a", 5, nullptr);
    Add("b", 5, nullptr);
    Open(3);
    // Both the team and the money are missing here. The journal below shows the team's brief for
    // this press, so the team is checked before the wallet.
    button->OnButtonPressed(); // the team is empty
    FillTeam();
    button->OnButtonPressed(); // 3 of 5
    EXPECT_EQ(journal, (Journal{"brief FillTeamMissionBrief 22", "not enough 5 at button"}));
    EXPECT_EQ(services->starts, 0);

    // The midnight refresh replaces the mission under the open popup.
    kit.wallet->Earn("test", {Economy::CurrencyItem(&kit.price, 10)});
    journal.clear();
    kit.service->ForceRefreshMissions();
    button->OnButtonPressed();
    // Not even a brief: a press for a mission that is no longer current does nothing visible.
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(services->starts, 0);
    EXPECT_EQ(Balance(), 13);
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
