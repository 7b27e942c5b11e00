// The mission cards over the missions' kit on a virtual clock: the idle
// card's slots and marks, the running card's bar, the claim card's reward,
// its one claim and its celebration, the ad card's one cooldown end per
// watched video, and the locked card's level text.

#include "MissionScreenFixture.h"
#include "economy/MissionAssignmentLootParameters.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignmentLoot.h"
#include "ui/core/Countdown.h"
#include "ui/core/UISlider.h"
#include "ui/menu/missions/MissionCardAd.h"
#include "ui/menu/missions/MissionCardClaim.h"
#include "ui/menu/missions/MissionCardInProgress.h"
#include "ui/menu/missions/MissionCardLocked.h"
#include "ui/menu/missions/MissionCardSelected.h"

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

using Engine::TimeSpan;
using Hideout::Missions::MissionAssignment;

// Tests one mission card at a time on the kit's virtual clock. A test builds the missions, puts a
// card component on a bare scene object, fills the card's fields by hand and gives it a mission
// through Init. Clicks, Pass and held video answers then drive the card and the mission service
// together. The results are read from the card's labels and images, the mission's save data and
// the shared journal, which also shows the order of the effects.
class MissionCardsTest : public MissionScreenFixture {
protected:
    // One mission of the given minutes with one red slot, rewards at power 0 and 100.
    void OneSlotMission(int minutes) {
        // Replaced before Build, so that the missions built come from this single entry.
        kit.generator->_missionGenerators = {
            Tests::Missions::Entry("h", 1, minutes, {{0, 10}, {100, 10}}, {Hideout::Missions::SlotType::Red})};
        Build();
    }
    // The new component has none of its designer fields set, so a test fills the ones it checks
    // before it calls Init.
    template <class T>
    T* Card(const char* name) {
        Engine::SceneObject* o = Object(name);
        return o->AddComponent<T>();
    }
    // Needs Build to have run first; the index is not checked. The caller shares ownership of the
    // assignment.
    std::shared_ptr<MissionAssignment> Slot(std::size_t i) { return kit.service->currentMissions()[i]; }
};

TEST_F(MissionCardsTest, TheIdleCardShowsOneAffinityPerSlotAndTheDifficultyMarks) {
    Build();
    auto* card = Card<MissionCardSelected>("Idle");
    // Three images of each kind against a mission with two slots, so that one affinity image is
    // left over and has to be hidden.
    for (int i = 0; i < 3; ++i) {
        card->_affinityImages.push_back(Object("Affinity", card->transform())->AddComponent<Engine::Image>());
        card->_difficultyImages.push_back(Object("Mark", card->transform())->AddComponent<Engine::Image>());
    }
    card->_difficultySpriteSlot = "Full";
    card->_difficultySpriteEmptySlot = "Empty";
    card->_missionLabel = LabelUnder("Title", card->transform());
    card->_timeRemainingLabel = LabelUnder("Time", card->transform());
    kit.redColor.icon = "Icons/Red";
    kit.blueColor.icon = "Icons/Blue";
    card->Init(Slot(0), &strings, kit.service.get(), &recording);

    // No text is set for the title here, so the label is expected to show the string ID itself.
    EXPECT_EQ(card->_missionLabel->text(), Slot(0)->mission().titleStringID());
    EXPECT_EQ(card->_timeRemainingLabel->text(), "30m 0s");
    // The image checks below rest on exactly two slots: images 0 and 1 are used, image 2 is the
    // spare.
    ASSERT_EQ(Slot(0)->mission().slots().size(), 2u);
    EXPECT_TRUE(card->_affinityImages[0]->sceneObject()->activeSelf());
    EXPECT_EQ(card->_affinityImages[0]->sprite(), "Icons/Red");
    EXPECT_EQ(card->_affinityImages[1]->sprite(), "Icons/Blue");
    EXPECT_FALSE(card->_affinityImages[2]->sceneObject()->activeSelf());
    // Marks with an index below the difficulty are full and the rest empty: a difficulty of 1
    // gives Full, Empty, Empty.
    const int difficulty = Slot(0)->mission().difficulty();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card->_difficultyImages[i]->sprite(), i < difficulty ? "Full" : "Empty") << i;
}

TEST_F(MissionCardsTest, TheRunningCardsBarMeasuresAgainstTheBaseDuration) {
    // The quotient in double precision, the difference in single.
    struct Row {
        double left;
        int duration;
        float fill;
    };
    // The fill is the share of the duration already gone: 15 left of 60 is a quarter, so 1 - 0.25
    // = 0.75. The last two rows are the ends of the bar, nothing gone and nothing left.
    for (const Row& row : {Row{15.0, 60, 0.75f}, Row{30.0, 60, 0.5f}, Row{60.0, 60, 0.0f}, Row{0.0, 60, 1.0f}})
        EXPECT_FLOAT_EQ(MissionCardInProgress::Fill(row.left, row.duration), row.fill) << row.left;

    OneSlotMission(60);
    ASSERT_TRUE(kit.Start(*Slot(0)));
    auto* card = Card<MissionCardInProgress>("Running");
    Engine::SceneObject* sliderObject = Object("Slider", card->transform());
    card->_slider = sliderObject->AddComponent<Core::UISlider>();
    Engine::SceneObject* timer = Object("Timer", card->transform());
    card->_timerText = timer->AddComponent<Engine::Label>();
    card->_timeRemainingCountdown = timer->AddComponent<Core::Countdown>();
    // With no wait between countdown updates, the single frame that Pass runs is enough to refresh
    // both the text and the bar.
    card->_timeRemainingCountdown->updateSeconds = 0.0f;
    card->Init(Slot(0), &strings, kit.service.get(), &recording);
    EXPECT_FLOAT_EQ(card->_slider->value(), 0.0f);
    // 45 of the 60 minutes go by, which leaves 15 and a fill of 1 - 15/60 = 0.75.
    Pass(45 * 60);
    EXPECT_EQ(card->_timerText->text(), "15m 0s");
    EXPECT_FLOAT_EQ(card->_slider->value(), 0.75f) << "the countdown's update moves the bar";

    // Half the time taken off at the start: the bar starts half filled.
    Slot(0)->saveData()->timeStarted = kit.clock.utcNow();
    // The bar still measures against the base 60 minutes: 30 are left, so it starts at 0.5.
    // Measured against the shortened 30 minutes it would start at 0. The start time is reset above
    // because 45 minutes have already passed.
    Slot(0)->saveData()->timeReduction = TimeSpan::FromMinutes(30);
    card->Init(Slot(0), &strings, kit.service.get(), &recording);
    EXPECT_FLOAT_EQ(card->_slider->value(), 0.5f);
}

TEST_F(MissionCardsTest, AClaimCardClaimsOnceAndCelebratesWithTheCrew) {
    OneSlotMission(10);
    ASSERT_TRUE(kit.Start(*Slot(0)));
    // One minute more than the mission's ten, so the time is up when the card is set up.
    Pass(11 * 60);
    Economy::MissionAssignmentLootParameters headline;
    auto* card = Card<MissionCardClaim>("Claim");
    card->_rewardImage = Object("Reward", card->transform())->AddComponent<Engine::Image>();
    card->_fallbackSprite = "Icons/Fallback";
    card->_missionAssignmentLootParameters = &headline;
    kit.coins._icon = "Icons/Coins";
    kit.keys._icon = "Icons/Keys";
    card->Init(Slot(0), &strings, kit.service.get(), &recording);
    ASSERT_TRUE(card->claimable());
    EXPECT_EQ(card->_rewardImage->sprite(), Slot(0)->mission().reward()[0].loot().icon()) << "the power-0 reward";

    // Drops what the setup wrote, so that the journal below holds the effects of the two clicks
    // alone.
    journal.clear();
    card->OnClicked();
    card->OnClicked();
    EXPECT_TRUE(card->claimed());
    // The payments of both currencies are added up, so the check holds whichever of them the
    // reward pays in. A second claim by the second click would make this 2.
    EXPECT_EQ(kit.coins.paid.size() + kit.keys.paid.size(), 1u) << "one payout";
    // The whole sequence appears once although the card was clicked twice. Slide-ins are blocked
    // first and unblocked after the popup closes, before the missing celebration is reported.
    EXPECT_EQ(journal, (Journal{"block slide-ins", "close popup", "unblock slide-ins",
                                "error [MissionCardClaim] No celebration popup for a claimed mission"}))
        << "the celebration popup is not bound here";
}

TEST_F(MissionCardsTest, AClaimBelowEveryRequirementShowsTheFallbackAndPaysNothing) {
    // Both rewards need more power than the one-member team has, so the list of reached rewards is
    // empty. The claim itself still goes through.
    kit.generator->_missionGenerators = {
        Tests::Missions::Entry("h", 1, 10, {{50, 10}, {100, 10}}, {Hideout::Missions::SlotType::Red})};
    Build();
    ASSERT_TRUE(kit.Start(*Slot(0)));
    Pass(11 * 60);
    auto* card = Card<MissionCardClaim>("Claim");
    card->_rewardImage = Object("Reward", card->transform())->AddComponent<Engine::Image>();
    card->_fallbackSprite = "Icons/Fallback";
    card->Init(Slot(0), &strings, kit.service.get(), &recording);
    EXPECT_EQ(card->_rewardImage->sprite(), "Icons/Fallback");
    card->OnClicked();
    EXPECT_TRUE(card->claimed());
    EXPECT_TRUE(kit.coins.paid.empty());
    EXPECT_TRUE(kit.keys.paid.empty());
}

TEST_F(MissionCardsTest, ARefusedClaimUnblocksSlideInsAndChangesNothing) {
    OneSlotMission(10);
    ASSERT_TRUE(kit.Start(*Slot(0)));
    auto* card = Card<MissionCardClaim>("Claim");
    card->Init(Slot(0), &strings, kit.service.get(), &recording);
    journal.clear();
    card->OnClicked(); // still running: the service refuses
    EXPECT_FALSE(card->claimed());
    // At least two entries rather than an exact list, because the test leaves open what may follow
    // the unblock. It also guards the two reads by index below.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "block slide-ins");
    EXPECT_EQ(journal[1], "unblock slide-ins");
    // A claim that went through would have put the mission on cooldown, as in the ad card's test.
    EXPECT_FALSE(Slot(0)->onCooldown());
}

TEST_F(MissionCardsTest, TheAdCardEndsTheCooldownOnlyForAWatchedVideoAndOnce) {
    OneSlotMission(10);
    ASSERT_TRUE(kit.Start(*Slot(0)));
    Pass(11 * 60);
    std::vector<Economy::Loot> paid;
    ASSERT_TRUE(kit.service->TryClaimMission(*Slot(0), paid));
    // Held by the test itself, so that all the later checks read the same assignment.
    const std::shared_ptr<MissionAssignment> mission = Slot(0);
    ASSERT_TRUE(mission->onCooldown());
    // The clock stands still from here to the cancelled answer, so the remaining time can be
    // compared for equality.
    const TimeSpan cooldown = mission->cooldownTimeRemaining();
    ASSERT_GT(cooldown, TimeSpan::Zero);

    auto* card = Card<MissionCardAd>("Ad");
    card->Init(mission, &strings, kit.service.get(), &recording);
    card->OnClicked();
    ASSERT_EQ(videos.placements, (std::vector<std::string>{"MissionCardAd"}));
    videos.Answer(0, false);
    EXPECT_EQ(mission->cooldownTimeRemaining(), cooldown) << "a cancelled video keeps the cooldown";

    card->OnClicked();
    videos.Answer(1, true);
    EXPECT_LE(mission->cooldownTimeRemaining(), TimeSpan::Zero);
    // The remaining time is already at or below zero and says little about a second ending, so the
    // stored reduction is compared instead.
    const auto reduction = mission->saveData()->cooldownReduction;
    videos.Answer(1, true); // the stand-in answers twice
    // Request 0 was already answered as cancelled; a watched answer that comes for it afterwards
    // must not count either.
    videos.Answer(0, true); // and late
    EXPECT_EQ(mission->saveData()->cooldownReduction, reduction) << "ended once";

    // A card gone before the answer: dropped.
    card->OnClicked();
    Engine::Object::Destroy(card->sceneObject());
    // A frame runs between the destroy and the answer, so the answer to the third request arrives
    // when its card is gone.
    runtime.RunFrame();
    videos.Answer(2, true);
    EXPECT_EQ(mission->saveData()->cooldownReduction, reduction);
}

TEST_F(MissionCardsTest, TheLockedCardNamesTheLevelOfTheNextSlotOrHidesItsText) {
    strings.texts["MissionRequireRoomLevelFormat"] = "Level {0}";
    auto* card = Card<MissionCardLocked>("Locked");
    card->_lockedDescription = LabelUnder("Description", card->transform());
    // The kit's room has 2 slots at both levels: no level brings another.
    ASSERT_EQ(kit.room->GetLevelForNextSlotIncrease(), -1);
    card->Init(&strings, &recording, *kit.room);
    EXPECT_FALSE(card->_lockedDescription->sceneObject()->activeSelf()) << "no -1 shown";
    EXPECT_EQ(card->_lockedDescription->text(), "");

    // A second kit whose room does gain a slot at a later level. The same card is set up again,
    // which also shows that Init turns the text back on after hiding it.
    Tests::Missions::MissionKit levels{{1, 1, 1, 2}, {3, 3, 3, 3}, false};
    levels.Unlock();
    card->Init(&strings, &recording, *levels.room);
    EXPECT_TRUE(card->_lockedDescription->sceneObject()->activeSelf());
    EXPECT_EQ(card->_lockedDescription->text(), "Level 3");
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
