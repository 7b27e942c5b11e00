// A bonus event tier's card by state: what a tap does (the missing-progress
// brief, the claim call back with the reward row's rectangle, nothing), a
// claimable card tapped twice calling back once, the claim look, and the
// end of the event locking claimable cards while completed ones keep their
// checkmark, every card under its overlay.
#include "ui/menu/challenges/BonusEventRewardCard.h"

#include "TestStrings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/services/events/BonusEventReward.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/menu/IBriefPoster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using LiveOps::Events::BonusEventRewardState;
using UI::Menu::Challenges::BonusEventRewardCard;

// Each brief is stored as its text, a space and its size, so one string comparison checks both. A
// brief posted without a size ends in 0; "Collect more hammers 22" is that text at size 22.
class JournalingBriefs final : public UI::Menu::IBriefPoster {
public:
    std::vector<std::string> shown;
    void ShowBrief(const std::string& text, int, std::optional<Engine::Vector2>, std::optional<int> size) override {
        shown.push_back(text + " " + std::to_string(size.value_or(0)));
    }
};

class BonusEventRewardCardTest : public ::testing::Test {
protected:
    BonusEventRewardCardTest() {
        tier._id = "tier-1";
        tier._progressRequired = 25;
        strings.texts = {{"BonusEventMissingProgress", "Collect more hammers"}};
    }
    // Awake is called by hand at the end, once the references it may read are in place. The button
    // sits on the card's root, the other parts on children of it.
    BonusEventRewardCard* MakeCard() {
        Engine::SceneObject* root = Engine::RectTransform::Create("Card");
        auto* card = root->AddComponent<BonusEventRewardCard>();
        card->_button = root->AddComponent<Engine::Button>();
        card->_targetAmount = Child(root, "Target")->AddComponent<Engine::Label>();
        card->_claimText = Child(root, "Claim")->AddComponent<Engine::Label>();
        card->_rewardLayout = Child(root, "Rewards")->AddComponent<UI::Core::HorizontalLayout>();
        card->_claimableState = Child(root, "Claimable");
        card->_rays = Child(root, "Rays");
        card->_checkmark = Child(root, "Check");
        card->_overlay = Child(root, "Overlay");
        card->Awake();
        return card;
    }
    static Engine::SceneObject* Child(Engine::SceneObject* root, const char* name) {
        return Engine::RectTransform::Create(name, root->transform());
    }
    // The callback captures the fixture and only writes to claims, so the test itself never
    // changes a card's state. The tier, strings and briefs go in by address and are shared by the
    // cards of a test.
    void Fill(BonusEventRewardCard* card, BonusEventRewardState state) {
        card->SetAndUpdateCardInfo(
            &strings, "Icons/Hammers", &tier, state,
            [this](const LiveOps::Events::BonusEventReward& claimed, Engine::RectTransform* from) {
                // The rectangle is reduced to null or not null: the entry proves that one was
                // passed, not which one.
                claims.push_back(claimed.id() + (from ? " from the reward row" : " from nowhere"));
            },
            &briefs, "BonusEventMissingProgress");
    }
    // The defaulted comparison covers all five flags, so one EXPECT_EQ checks the whole look. The
    // cases below fill it by position, so the order of the flags matters.
    struct Look {
        bool claimable, rays, check, overlay, interactable;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const BonusEventRewardCard& card) {
        return {card._claimableState->activeSelf(), card._rays->activeSelf(), card._checkmark->activeSelf(),
                card._overlay->activeSelf(), card._button->interactable()};
    }

    Engine::Runtime runtime;
    TestStrings strings;
    JournalingBriefs briefs;
    LiveOps::Events::BonusEventReward tier;
    std::vector<std::string> claims;
};

TEST_F(BonusEventRewardCardTest, ATapDoesWhatTheStateAllowsAndAClaimableCardClaimsOnce) {
    struct Case {
        BonusEventRewardState state;
        Look look;
        // Everything two taps should leave behind, not what one tap adds: a locked card posts its
        // brief twice, a claimable one claims once.
        std::vector<std::string> claims, briefs;
        BonusEventRewardState after;
    } cases[] = {
        {BonusEventRewardState::Locked,
         {false, false, false, false, true},
         {},
         {"Collect more hammers 22", "Collect more hammers 22"},
         BonusEventRewardState::Locked},
        {BonusEventRewardState::Claimable,
         {true, true, false, false, true},
         {"tier-1 from the reward row"},
         {},
         BonusEventRewardState::Completed},
        {BonusEventRewardState::Completed, {false, false, true, true, false}, {}, {}, BonusEventRewardState::Completed},
    };
    for (const Case& test : cases) {
        // The fixture's journals outlast a round of the loop, so they are emptied before the next
        // card is made.
        claims.clear();
        briefs.shown.clear();
        BonusEventRewardCard* card = MakeCard();
        Fill(card, test.state);
        EXPECT_EQ(LookOf(*card), test.look) << static_cast<int>(test.state);
        EXPECT_EQ(card->_targetAmount->text(), "25");
        EXPECT_EQ(card->_claimText->text(), "Claim");
        // The taps go straight to the card, past the button. The Completed row therefore shows
        // that the card itself ignores a tap, whatever its button's interactable flag says.
        card->OnClick();
        // For a claimable card the first tap moves it to Completed, so the second meets a
        // completed card and adds neither a claim nor a brief.
        card->OnClick();
        EXPECT_EQ(claims, test.claims) << static_cast<int>(test.state);
        EXPECT_EQ(briefs.shown, test.briefs) << static_cast<int>(test.state);
        EXPECT_EQ(card->rewardState(), test.after);
    }
}

TEST_F(BonusEventRewardCardTest, TheEventsEndLocksClaimableCardsAndCoversEveryCard) {
    // Only the Claimable row changes state at the end of the event, to Locked and without a
    // checkmark; Completed must survive, or a reward already claimed would look lost.
    struct Case {
        BonusEventRewardState state, after;
        bool check;
    } cases[] = {{BonusEventRewardState::Locked, BonusEventRewardState::Locked, false},
                 {BonusEventRewardState::Claimable, BonusEventRewardState::Locked, false},
                 {BonusEventRewardState::Completed, BonusEventRewardState::Completed, true}};
    for (const Case& test : cases) {
        BonusEventRewardCard* card = MakeCard();
        Fill(card, test.state);
        card->LockCard();
        EXPECT_EQ(card->rewardState(), test.after) << static_cast<int>(test.state);
        EXPECT_EQ(card->_checkmark->activeSelf(), test.check);
        EXPECT_TRUE(card->_overlay->activeSelf());
        EXPECT_FALSE(card->_claimableState->activeSelf());
        // Emptied just before the tap, so that the check below sees this tap alone. Briefs are
        // left unchecked here.
        claims.clear();
        card->OnClick();
        EXPECT_TRUE(claims.empty()) << "a locked card claims nothing";
    }
}

} // namespace
} // namespace Vellgate::Tests
