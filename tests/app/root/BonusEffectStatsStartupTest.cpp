// The bonus-effect stats popup as a player reaches it: the profile's stats
// button, the rows made from the live bonus effects with their real texts
// and row colours, the body fitted to the rows (scrolling exactly from the
// maximum height on), and a fresh column at every showing.

#include "PlayerInfoPopupFlow.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectAdminService.h"
#include "crew/IBonusEffectService.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "debug/BonusEffectStatsElements.h"
#include "debug/BonusEffectStatsPopup.h"
#include "debug/OutfitStatsButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISystem.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/VerticalLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Adds the trip from the profile popup to the stats popup and back. OpenStats sets the stats
// pointer that the other helpers dereference, so it has to run before them. The tap helpers assert
// inside themselves, and a failed ASSERT leaves only the helper, which is why the test asks
// HasFatalFailure after each call.
struct StatsFlow : ProfileFlow {
    StatsFlow() : ProfileFlow("bonus-effect-stats") {}

    std::shared_ptr<Debug::BonusEffectStatsPopup> stats;

    void OpenStats() {
        // Fetched before the tap because the wait below compares the current popup with this
        // pointer.
        stats = Service::Get<Debug::BonusEffectStatsPopup>();
        // A repeated opening can find the outfits tab still active, and then the page change is
        // skipped.
        if (Pages().activeTab() != &Outfits()) OpenPage(Outfits());
        auto* button = Outfits().GetComponentInChildren<Debug::OutfitStatsButton>();
        ASSERT_TRUE(button);
        flow.Tap(ViewsFlow::CentreOf(*button));
        // Being the current popup is not enough: rows and heights are read straight after this, so
        // the popup must have settled too. The wait gives up after 120 steps.
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == stats.get() && ViewsFlow::Settled(stats.get()); }, 120));
    }
    void CloseStats() {
        flow.Tap(ViewsFlow::CentreOf(*stats->_closeButton));
        // Closing counts as done only when the profile popup is in front and settled again, since
        // the next OpenStats taps a button on it.
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    }
    // The column as drawn: "headline" rows and "title=amount" lines, in order.
    std::vector<std::string> Column() {
        std::vector<std::string> rows;
        Engine::Transform* column = stats->_statsLayout->transform();
        // Walks the children in layout order, so the result also pins the order of the rows. A
        // child with neither element component adds nothing, and a background other than the dark
        // item colour is reported as light.
        for (int i = 0; i < column->childCount(); ++i) {
            Engine::SceneObject* row = column->GetChild(i)->sceneObject();
            if (auto* h = row->GetComponent<Debug::BonusEffectHeaderElement>())
                rows.push_back(h->_title->text() + " [" + h->_bonusEffectIcon->sprite() + "]");
            else if (auto* item = row->GetComponent<Debug::BonusEffectItemElement>())
                rows.push_back(item->_title->text() + "=" + item->_amountLabel->text() +
                               (item->_backgroundColorSetter->color() == stats->_darkItemColor ? " dark" : " light"));
        }
        return rows;
    }
    // The column's height plus the two paddings.
    float ContentHeight() {
        auto* column = dynamic_cast<Engine::RectTransform*>(stats->_statsLayout->transform());
        return column->rect().height + stats->_contentTopPadding + stats->_contentBottomPadding;
    }
    float BodyHeight() { return stats->_popupTransform->rect().height; }
    // Reads the shadow object's own flag, so the answer does not depend on whether its parents are
    // active.
    bool ShadowShown() { return stats->_scrollShadow->sceneObject()->activeSelf(); }
};

TEST(BonusEffectStatsStartup, TheStatsButtonShowsTheLiveEffectsAndTheBodyFitsThem) {
    StatsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    auto effects = Service::Get<Crew::IBonusEffectAdminService>();
    // The empty column below means something only if no effect is active from the start.
    ASSERT_TRUE(Service::Get<Crew::IBonusEffectService>()->ActiveBonusEffects().empty());
    s.Open();
    if (testing::Test::HasFatalFailure()) return;

    // Nothing active: an empty column, the body at its minimum, no scrolling.
    s.OpenStats();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(s.Column().empty());
    EXPECT_FLOAT_EQ(s.BodyHeight(), s.stats->_minPopupHeight);
    EXPECT_FALSE(s.stats->scrolling());
    EXPECT_FALSE(s.ShadowShown());
    s.CloseStats();
    if (testing::Test::HasFatalFailure()) return;

    // These objects are named because the same ones are handed to DeactivateEffect later.
    const Crew::PermanentScoreMultiplierBonusEffect score{0.25f, "Test"};
    const Crew::LeftLaneScoreMultiplierBonusEffect leftLane{0.1f, "Test"};
    const Crew::FreeReviveBonusEffect revives{2, "Test"};
    // The effects are activated while the popup is closed, so the next showing has to pick them
    // up.
    effects->ActivateEffect(score);
    effects->ActivateEffect(leftLane);
    effects->ActivateEffect(revives);
    s.OpenStats();
    if (testing::Test::HasFatalFailure()) return;
    // Each group gets one header, and the shading starts again at light below it: the two score
    // lines go light then dark, and the revive line is light again. The amounts follow the values
    // above: 0.25 reads as 25%, 0.1 as 10%, and the revive count 2 as x2.
    EXPECT_EQ(s.Column(), (std::vector<std::string>{"Score [Icons/StarFull]", "Score bonus=25% light",
                                                    "Score in the left lane=10% dark", "Gameplay [Icons/Check]",
                                                    "Free revives=x2 light"}));
    const float total = s.ContentHeight();
    // The content must lie strictly between the two limits; otherwise the body height below would
    // come from a clamp and not from the rows.
    ASSERT_GT(total, s.stats->_minPopupHeight);
    ASSERT_LT(total, s.stats->_maxPopupHeight);
    EXPECT_FLOAT_EQ(s.BodyHeight(), total);
    EXPECT_FALSE(s.stats->scrolling());
    s.CloseStats();
    if (testing::Test::HasFatalFailure()) return;

    // The next showing reads again: the left-lane line is gone, nothing of the
    // last column remains. The maximum height moved to the content's own
    // height scrolls; one unit above it does not.
    effects->DeactivateEffect(leftLane);
    struct Case {
        float maxAboveContent;
        bool scrolls;
    };
    // With content of height H, a maximum of H + 0 must scroll and a maximum of H + 1 must not,
    // which puts the switch at "content reaches the maximum".
    for (const Case c : {Case{0.0f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.maxAboveContent);
        // This first showing only measures the content. The maximum is then changed while the
        // popup is closed, and the second showing lays itself out against the new value.
        s.OpenStats();
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(s.Column(), (std::vector<std::string>{"Score [Icons/StarFull]", "Score bonus=25% light",
                                                        "Gameplay [Icons/Check]", "Free revives=x2 light"}));
        const float content = s.ContentHeight();
        s.CloseStats();
        if (testing::Test::HasFatalFailure()) return;
        // Kept so that the end of the pass can put it back, and the next pass measures under the
        // original limit.
        const float max = s.stats->_maxPopupHeight;
        s.stats->_maxPopupHeight = content + c.maxAboveContent;
        s.OpenStats();
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(s.stats->scrolling(), c.scrolls);
        EXPECT_EQ(s.ShadowShown(), c.scrolls);
        // The height is the same in both cases, because a maximum equal to the content cuts
        // nothing off. Only the scrolling flag and the shadow tell the two apart.
        EXPECT_FLOAT_EQ(s.BodyHeight(), content);
        s.CloseStats();
        if (testing::Test::HasFatalFailure()) return;
        s.stats->_maxPopupHeight = max;
    }
    // The left-lane effect is already off, so these two calls undo the last of what the test
    // activated.
    effects->DeactivateEffect(score);
    effects->DeactivateEffect(revives);
}

} // namespace
} // namespace Vellgate::Tests
