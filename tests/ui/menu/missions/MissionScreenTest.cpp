// The mission screen over the missions' kit: one card per slot walked by
// index, one locked card, the card order, the refresh footer with its
// padding and its daily and video refreshes, the card effects, and the
// onboarding state.

#include "ui/menu/missions/MissionScreen.h"

#include "MissionScreenFixture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "hideout/MissionRoomUpgrade.h"
#include "persistence/save/ChangeableTimestampData.h"
#include "ui/core/Countdown.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/missions/MissionCardClaim.h"
#include "ui/menu/missions/MissionCardCooldown.h"
#include "ui/menu/missions/MissionCardInProgress.h"
#include "ui/menu/missions/MissionCardLocked.h"
#include "ui/menu/missions/MissionCardSelected.h"
#include "ui/menu/missions/RefreshMissionsFooter.h"
#include "ui/presentation/assignees/CrewPageParts.h"

#include <typeinfo>

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Missions::MissionAssignment;

// Runs a real mission screen, assembled by hand from scene objects and inactive card templates,
// over the service and room of the missions' kit. Open calls Build, hands the service to the
// screen and shows it, so room slots and onboarding keys are set up before that call. The tests
// then change missions directly in the service or let the clock run, have the screen rebuild where
// needed, and read back the card kinds, the footer and the layout padding. Screen makes OnShowing
// and GainedFocus callable from the tests.
class Screen final : public MissionScreen {
public:
    using MissionScreen::GainedFocus;
    using MissionScreen::OnShowing;
};

class MissionScreenTest : public MissionScreenFixture {
protected:
    MissionScreenTest() {
        // Three of five slots: 3 at level 0, 5 at the last level.
        kit.roomData._upgrades[0]._missionSlots = 3;
        // The second upgrade supplies the maximum of 5 while the room stays at 3, which leaves two
        // slots still to unlock.
        kit.roomData._upgrades[1]._missionSlots = 5;
        kit.roomData._upgrades[0]._maxMissionPool = 1;
        // The slot counts were edited behind the room's back, so it has to work out its available
        // slots again.
        kit.room->RefreshAvailableMissionSlots();
        std::vector<Hideout::Missions::MissionGeneratorEntry> entries;
        // Five entries cover the largest slot count. Each mission lasts 30 minutes, which is why
        // the tests pass 31 * 60 seconds to finish one.
        for (const char* guid : {"m1", "m2", "m3", "m4", "m5"})
            entries.push_back(Tests::Missions::Entry(guid, 1, 30, {{0, 10}}, {Hideout::Missions::SlotType::Red}));
        kit.generator->_missionGenerators = entries;

        Engine::SceneObject* o = Object("MissionScreen");
        screen = o->AddComponent<Screen>();
        screen->_missionContainer = Object("Missions", o->transform())->transform();
        screen->_missionLayout = screen->_missionContainer->sceneObject()->AddComponent<Core::VerticalLayout>();
        screen->_missionCardSelected = Template<MissionCardSelected>("Idle");
        screen->_missionCardInProgress = Template<MissionCardInProgress>("Running");
        screen->_missionClaim = Template<MissionCardClaim>("Claim");
        screen->_missionCooldown = Template<MissionCardCooldown>("Cooldown");
        screen->_missionCardLocked = Template<MissionCardLocked>("Locked");
        Engine::SceneObject* effects = Object("Effects", o->transform());
        Engine::SceneObject* reroll = Object("Reroll", effects->transform());
        screen->_rerollEffect = reroll->AddComponent<Presentation::UnlockEffect>();
        reroll->SetActive(false);
        Engine::SceneObject* footerObject = Object("Footer", o->transform());
        footer = footerObject->AddComponent<RefreshMissionsFooter>();
        Engine::SceneObject* timer = Object("Countdown", footerObject->transform());
        timer->AddComponent<Engine::Label>();
        footer->_countdown = timer->AddComponent<Core::Countdown>();
        footer->_countdown->updateSeconds = 0.0f;
        footerObject->SetActive(false);
        screen->_refreshMissionsFooter = footer;
        screen->setRoom(kit.room);
    }

    template <class T>
    T* Template(const char* name) {
        // Makes a bare object with one card component and switches it off, so the template itself
        // does not count as a card on show. It is created outside the missions container, whose
        // children are compared with the cards by index.
        Engine::SceneObject* o = Object(name);
        T* card = o->AddComponent<T>();
        o->SetActive(false);
        return card;
    }
    // The service is handed over only after Build and before OnShowing, which already needs it to
    // lay out the cards. Anything a test wants in place for the first layout must be set before
    // this call.
    void Open() {
        Build();
        screen->SetMissionService(kit.service);
        screen->OnShowing();
    }
    // Looks the mission up again on each call and dereferences it unchecked, so the index must be
    // in range and the slot must hold a mission. Slot 1 may not be read after the gap test empties
    // it.
    MissionAssignment& Slot(std::size_t i) { return *kit.service->currentMissions()[i]; }
    // The card kinds in screen order.
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (MissionCard* card : screen->cardsInScreenOrder()) {
            const std::string name = typeid(*card).name();
            // Matches on a part of the type name because typeid names differ between compilers. No
            // kind's word occurs in another card's class name, so a card adds one entry at most; a
            // card of an unlisted class adds none and shortens the list.
            for (const char* kind : {"Selected", "InProgress", "Claim", "Cooldown", "Locked"})
                if (name.find(kind) != std::string::npos) kinds.push_back(kind);
        }
        return kinds;
    }
    int Padding() const { return screen->_missionLayout->padding().bottom; }

    Screen* screen = nullptr;
    RefreshMissionsFooter* footer = nullptr;
};

// Two slots are still locked (5 - 3), yet a single locked card stands for both. Opening the screen
// must not play a card effect either.
TEST_F(MissionScreenTest, ThreeOfFiveSlotsShowThreeCardsAndOneLockedCard) {
    Open();
    ASSERT_EQ(kit.room->currentRoomSlots(), 3);
    ASSERT_EQ(kit.room->maxRoomSlots(), 5);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"Selected", "Selected", "Selected", "Locked"}));
    EXPECT_EQ(screen->effectsPlayed(), 0);
}

TEST_F(MissionScreenTest, CardsComeInTheOrderClaimIdleRunningCooldownLocked) {
    kit.roomData._upgrades[0]._missionSlots = 4;
    kit.room->RefreshAvailableMissionSlots();
    Open();
    // Slot 0 finished, slot 1 cooling down, slot 2 running, slot 3 idle.
    ASSERT_TRUE(kit.Start(Slot(0), 0));
    ASSERT_TRUE(kit.Start(Slot(1), 1));
    // Slots 0 and 1 are both finished after this. Claiming slot 1 moves it on to its cooldown,
    // while slot 0 stays ready to claim.
    Pass(31 * 60);
    std::vector<Economy::Loot> paid;
    ASSERT_TRUE(kit.service->TryClaimMission(Slot(1), paid));
    // Started after the 31 minutes have passed; started earlier, it would be finished as well and
    // show a second claim card.
    ASSERT_TRUE(kit.Start(Slot(2), 2));
    screen->RebuildUI();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"Claim", "Selected", "InProgress", "Cooldown", "Locked"}));
    // The screen order is the container's child order too.
    const auto ordered = screen->cardsInScreenOrder();
    for (std::size_t i = 0; i < ordered.size(); ++i)
        EXPECT_EQ(screen->_missionContainer->GetChild(static_cast<int>(i)), ordered[i]->transform()) << i;
}

TEST_F(MissionScreenTest, AGapInASlotStillShowsTheFinishedMissionBehindItToClaim) {
    Open();
    ASSERT_TRUE(kit.Start(Slot(2), 0));
    Pass(31 * 60);
    // Empties the slot between an idle and a finished mission. A walk over the slots that stopped
    // at the first null would lose slot 2.
    kit.provider->SetMission(1, nullptr);
    screen->RebuildUI();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"Claim", "Selected", "Locked"}));
    auto* claim = dynamic_cast<MissionCardClaim*>(screen->cardsInScreenOrder()[0]);
    ASSERT_NE(claim, nullptr);
    // Compares addresses: the card must be bound to slot 2 itself and not to the mission at its
    // own place on the screen.
    EXPECT_EQ(claim->assignment(), &Slot(2));
    claim->OnClicked();
    EXPECT_TRUE(claim->claimed());
    EXPECT_TRUE(Slot(2).onCooldown());
}

TEST_F(MissionScreenTest, TheFooterShowsWhileAnIdleMissionWaitsWithItsPadding) {
    Open();
    EXPECT_TRUE(footer->sceneObject()->activeSelf());
    EXPECT_EQ(Padding(), 218);
    for (std::size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(kit.Start(Slot(i), i));
    // The missions were started directly in the service, so the screen is told by hand. One call
    // for slot 0 is enough to have the footer judged over all slots; hiding it takes the bottom
    // padding from 218 to 18.
    screen->OnMissionStateChange(Slot(0));
    EXPECT_FALSE(footer->sceneObject()->activeSelf());
    EXPECT_EQ(Padding(), 18);
}

TEST_F(MissionScreenTest, MidnightWithTheFooterShownRefreshesOnceAndCountsToTheNextMidnight) {
    Open();
    const std::optional<DateTime> midnight = kit.service->nextRefreshTime();
    ASSERT_TRUE(midnight.has_value());
    const std::string before = Slot(0).assignmentId();
    // Stops two seconds short of midnight, where the id must still be the old one. The next 3
    // seconds end one second past it.
    Pass((*midnight - kit.clock.utcNow()).totalSeconds() - 2.0, 2);
    EXPECT_EQ(Slot(0).assignmentId(), before);
    Pass(3.0, 2);
    EXPECT_NE(Slot(0).assignmentId(), before) << "refreshed at midnight";
    const std::string refreshed = Slot(0).assignmentId();
    EXPECT_EQ(kit.service->nextRefreshTime(), midnight->AddDays(1));
    // The service keeps the refresh time in UTC, the countdown its end in local time, hence the
    // conversion before comparing.
    EXPECT_EQ(footer->_countdown->end(), midnight->AddDays(1).ToLocalTime());
    Pass(60.0, 3);
    EXPECT_EQ(Slot(0).assignmentId(), refreshed) << "once";
    // Three idle cards and one locked card: the refresh replaces the cards and does not add to
    // them.
    EXPECT_EQ(screen->missionCards().size(), 4u);
}

TEST_F(MissionScreenTest, AJumpOfThreeDaysRefreshesOnce) {
    Open();
    const std::string before = Slot(0).assignmentId();
    Pass(3 * 24 * 3600.0, 1);
    const std::string after = Slot(0).assignmentId();
    EXPECT_NE(after, before);
    Pass(1.0, 3);
    EXPECT_EQ(Slot(0).assignmentId(), after) << "once";
    // The next refresh must lie ahead, but less than a day ahead. Adding one day to the missed
    // midnight would leave it in the past and refresh again on the next check.
    EXPECT_GT(*kit.service->nextRefreshTime(), kit.clock.utcNow());
    EXPECT_LT(*kit.service->nextRefreshTime(), kit.clock.utcNow().AddDays(1));
}

TEST_F(MissionScreenTest, AWatchedRefreshVideoRerollsAndPopsEveryIdleCardInTurn) {
    Open();
    ASSERT_TRUE(kit.Start(Slot(0), 0));
    screen->RebuildUI();
    const std::string idleBefore = Slot(1).assignmentId();
    footer->OnRefreshClicked();
    ASSERT_EQ(videos.placements, (std::vector<std::string>{"HideoutMissionsRefresh"}));
    videos.Answer(0, false);
    EXPECT_EQ(Slot(1).assignmentId(), idleBefore) << "a cancelled video changes nothing";

    footer->OnRefreshClicked();
    // The second click made a new request, so its answer has index 1; index 0 is the cancelled
    // one.
    videos.Answer(1, true);
    videos.Answer(1, true); // answered twice: one refresh
    EXPECT_NE(Slot(1).assignmentId(), idleBefore);
    EXPECT_TRUE(Slot(0).hasBeenStarted()) << "the running mission stays";
    // The idle cards pop 0.3 s apart; the running card stays as it is.
    Advance(0.05f, 0.025f);
    // Only the first idle card has popped after 0.05 s. The second follows at 0.3 s, well inside
    // the 0.55 s reached below.
    EXPECT_EQ(screen->effectsPlayed(), 1);
    Advance(0.5f, 0.025f);
    EXPECT_EQ(screen->effectsPlayed(), 2);
    for (MissionCard* card : screen->missionCards())
        if (dynamic_cast<MissionCardInProgress*>(card)) EXPECT_EQ(card->transform()->localScale().x, 1.0f);
}

TEST_F(MissionScreenTest, BeforeTheTapOnboardingOnlyTheTutorialCardShowsAndBackIsIgnored) {
    Onboarding::OnboardingSaveKey tap;
    tap.setName("MissionsTapOnboarding");
    screen->_missionsTapOnboarding = &tap;
    Engine::SceneObject* onboarding = Object("Onboarding", screen->transform());
    screen->_onboardingContainer = onboarding->transform();
    onboarding->SetActive(false);
    // The card template and the screen share one key: the tap on the card completes it and the
    // screen reads it. It is set on the template before Open so that the card made from it carries
    // the key.
    screen->_missionCardSelected->_onboardingTapSaveKey = &tap;
    Open();
    EXPECT_FALSE(screen->onboardingCompleted());
    EXPECT_TRUE(onboarding->activeSelf());
    EXPECT_FALSE(recording.backBar);
    ASSERT_NE(screen->onboardingCard(), nullptr);
    EXPECT_EQ(screen->onboardingCard()->assignment(), &Slot(0));
    EXPECT_FALSE(footer->sceneObject()->activeSelf()) << "no footer during the introduction";

    screen->onboardingCard()->OnClicked(); // the tap completes the key
    EXPECT_TRUE(screen->onboardingCompleted());
    // The screen puts the introduction away and brings the back bar back when it gains focus, so
    // the test gives it focus after the tap.
    screen->GainedFocus();
    EXPECT_FALSE(onboarding->activeSelf());
    EXPECT_TRUE(recording.backBar);
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
