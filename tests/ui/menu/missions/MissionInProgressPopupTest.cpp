// The running mission's popup over the missions' kit on a virtual clock:
// the finish-now price at each countdown update, a finish paid exactly once
// and only for time that is still left, the rewards the team's power
// reaches and their bonus colour.

#include "MissionScreenFixture.h"
#include "crew/MissionRewardBonusEffect.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/menu/missions/MissionDetailsServices.h"
#include "ui/menu/missions/MissionFinishButton.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/presentation/celebration/RewardBox.h"

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

using Engine::TimeSpan;
using Hideout::Missions::MissionAssignment;

// Opens the life-cycle methods to the tests, and also serves as the second popup that lies on top
// of the first.
class InProgress final : public MissionInProgressDetailsPopup {
public:
    using MissionInProgressDetailsPopup::GainedFocus;
    using MissionInProgressDetailsPopup::Hid;
    using MissionInProgressDetailsPopup::Showing;
};

// Wires the running mission's popup by hand, and Open starts a mission and shows the popup for it.
// Pass moves the clock and runs a frame, which updates the countdown and the price; advancing the
// kit's clock alone leaves the shown price behind. The tests use that difference to tell the price
// shown from the price charged.
class MissionInProgressPopupTest : public MissionScreenFixture {
protected:
    MissionInProgressPopupTest() {
        kit.price.setName("Gems");
        Engine::SceneObject* o = Object("InProgress");
        popup = o->AddComponent<InProgress>();
        popup->_playOpenAudio = false;
        popup->_finishCost._currency = &kit.price;
        Engine::SceneObject* timer = Object("Countdown", o->transform());
        timer->AddComponent<Engine::Label>();
        popup->_countdown = timer->AddComponent<Core::Countdown>();
        popup->_countdown->updateSeconds = 0.0f;
        Engine::SceneObject* buttonObject = Object("Finish", o->transform());
        button = buttonObject->AddComponent<MissionFinishButton>();
        button->_finishAmount = LabelUnder("Amount", buttonObject->transform());
        popup->_finishButton = button;
        popup->_rewardsContainer = Object("Rewards", o->transform())->transform();
        Engine::SceneObject* boxObject = Object("BoxTemplate");
        box = boxObject->AddComponent<Presentation::RewardBox>();
        box->_amount = LabelUnder("Amount", boxObject->transform());
        normal._value = Engine::Color::White;
        modified._value = Engine::Color(0.3f, 0.9f, 1.0f, 1.0f);
        box->_normalColor = &normal;
        box->_modifiedColor = &modified;
        boxObject->SetActive(false);
        popup->_rewardBox = box;
        // The bonus source belongs to the type and captures this fixture, which is why the
        // destructor resets it.
        MissionInProgressDetailsPopup::InitializeType([this] { return kit.bonus.service.get(); });
        spent = kit.wallet->onCurrencySpent().Subscribe(
            [this](const Economy::CurrencyItem& item) { journal.push_back("spend " + std::to_string(item.count())); });
    }
    ~MissionInProgressPopupTest() override { MissionInProgressDetailsPopup::ResetTypeForTests(); }

    // A started mission of the given minutes (rewards at power 0, 9 and 100), the popup on top.
    void Open(int minutes, int balance) {
        kit.generator->_missionGenerators = {
            Tests::Missions::Entry("h", 1, minutes, {{0, 10}, {9, 10}, {100, 10}},
                                   {Hideout::Missions::SlotType::Red, Hideout::Missions::SlotType::Blue})};
        Build();
        // A failed assertion leaves Open but not the test that called it, so later failures in
        // that test may merely follow from this one.
        ASSERT_TRUE(kit.Start(mission()));
        if (balance > 0) kit.wallet->Earn("test", {Economy::CurrencyItem(&kit.price, balance)});
        popup->SetServices(std::make_shared<MissionDetailsServices>(kit.service, kit.wallet, kit.assignments));
        popup->setPayload({kit.service->currentMissions()[0]});
        popup->Load();
        popup->Showing();
        // The popup closes itself when it is the one on top, so it is put there by hand; Showing
        // alone does not tell the recording UI.
        recording.top = popup;
        journal.clear();
    }
    MissionAssignment& mission() { return *kit.service->currentMissions()[0]; }
    int Balance() { return kit.wallet->GetCurrencyAmount(kit.price); }
    // The price the button last received, not one worked out anew from the clock.
    int Shown() { return button->finishCost().count(); }

    InProgress* popup = nullptr;
    MissionFinishButton* button = nullptr;
    Presentation::RewardBox* box = nullptr;
    Core::ColorAsset normal, modified;
    Engine::Subscription spent;
};

TEST_F(MissionInProgressPopupTest, ThePriceFollowsTheTimeLeftAndNeverRises) {
    Open(120, 0);
    EXPECT_EQ(Shown(), 12);
    EXPECT_EQ(button->_finishAmount->text(), "12");
    int previous = Shown();
    std::vector<std::pair<int, int>> seen; // minutes left, price shown
    // One update for each minute, from 119 minutes left down to 85, each compared with the price
    // before it.
    for (int left = 119; left >= 85; --left) {
        Pass(60);
        EXPECT_LE(Shown(), previous) << left;
        previous = Shown();
        seen.emplace_back(left, Shown());
    }
    auto at = [&seen](int left) {
        for (auto [l, price] : seen)
            if (l == left) return price;
        // No price is ever -1, so a minute that was not sampled fails the check.
        return -1;
    };
    // Begun blocks of ten minutes count in full: 95 minutes are 9.5 blocks and cost 10, 91 are 9.1
    // and also cost 10, while 90 are exactly 9.
    EXPECT_EQ(at(95), 10);
    EXPECT_EQ(at(91), 10);
    EXPECT_EQ(at(90), 9) << "the drop at the first update with 90 minutes left";
    EXPECT_TRUE(journal.empty()) << "nothing closed or spent";
}

TEST_F(MissionInProgressPopupTest, APaidFinishIsOneSpendAndASecondPressChargesNothing) {
    Open(120, 20);
    Pass(25 * 60); // 95 minutes left
    ASSERT_EQ(Shown(), 10);
    button->OnButtonPressed();
    EXPECT_EQ(Balance(), 10);
    EXPECT_LE(mission().timeRemaining(), TimeSpan::Zero);
    // The payment comes before the close, and each happens once.
    EXPECT_EQ(journal, (Journal{"spend 10", "close popup"}));

    // The press again during the hide: nothing left, nothing charged.
    recording.top = popup;
    journal.clear();
    button->OnButtonPressed();
    EXPECT_EQ(Balance(), 10);
    EXPECT_EQ(journal, (Journal{"close popup"}));
}

TEST_F(MissionInProgressPopupTest, ThePressChargesTheTimeLeftThenNotThePriceShown) {
    Open(120, 20);
    Pass(25 * 60);
    ASSERT_EQ(Shown(), 10);
    // The clock moves on without a countdown update: the press pays the 8 of 75 minutes.
    kit.clock.Advance(TimeSpan::FromMinutes(20));
    button->OnButtonPressed();
    // 75 minutes are 7.5 blocks, rounded up to 8, although the button still showed 10; 20 - 8
    // leaves 12.
    EXPECT_EQ(journal, (Journal{"spend 8", "close popup"}));
    EXPECT_EQ(Balance(), 12);
}

TEST_F(MissionInProgressPopupTest, AMissionThatRanOutBeforeThePressCostsNothing) {
    Open(10, 20);
    // The clock alone moves, past the end of the ten minutes. No countdown update runs, so the
    // popup has not closed itself and the button keeps its old price of 1.
    kit.clock.Advance(TimeSpan::FromMinutes(11));
    ASSERT_EQ(Shown(), 1) << "the price shown before the time ran out";
    button->OnButtonPressed();
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(journal, (Journal{"close popup"}));
}

TEST_F(MissionInProgressPopupTest, TooLittleCurrencyKeepsThePopupOpenAndSpendsNothing) {
    Open(120, 3);
    button->OnButtonPressed();
    EXPECT_EQ(Balance(), 3);
    EXPECT_GT(mission().timeRemaining(), TimeSpan::Zero);
    // The entry names the whole cost of 12, not the 9 that are missing, and no "close popup"
    // follows.
    EXPECT_EQ(journal, (Journal{"not enough 12"}));
    EXPECT_FALSE(button->affordable());
}

TEST_F(MissionInProgressPopupTest, TheCountdownClosesThePopupWhenTheTimeIsUpOnceOnTop) {
    Open(10, 0);
    InProgress* above = Object("Above")->AddComponent<InProgress>();
    recording.top = above; // another popup above it
    // The time runs out under another popup. Closing acts on whichever popup is on top, so a close
    // now would hit the wrong one.
    Pass(11 * 60);
    EXPECT_TRUE(journal.empty()) << "the popup above stays";
    recording.top = popup;
    // Regaining focus makes the popup look at the time again and do the close it held back.
    popup->GainedFocus();
    EXPECT_EQ(journal, (Journal{"close popup"}));
}

TEST_F(MissionInProgressPopupTest, TheRewardsUpToTheTeamsPowerInTheBonusColourWhileTheBonusRuns) {
    // Set before Open, so the bonus already runs when the reward boxes are made.
    kit.bonus.Set<Crew::MissionRewardBonusEffect>(0.5f);
    Open(120, 0);
    // The kit's first two crew members: power 4 + 6.
    ASSERT_EQ(popup->rewards().size(), 2u) << "the rewards at 0 and 9, not at 100";
    for (Presentation::RewardBox* reward : popup->rewards()) {
        EXPECT_TRUE(reward->forcedModifiedColor());
        EXPECT_EQ(reward->_amount->color(), modified.value());
    }
    // Hiding drops the boxes, so a later showing does not add to old ones.
    popup->Hid();
    EXPECT_TRUE(popup->rewards().empty());
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
