// The daily gift card's look for each kind of day (today, an earlier day,
// a later day; claimed or not; Sunday's own colours) and its day check.

#include "liveops/views/dailies/DailyGiftCard.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Card = LiveOps::Views::Dailies::DailyGiftCard;
using Accent = Card::Accent;
using Belt = Card::BeltColor;
using Set = Card::ColorSet;

// A day is a weekday index from 0 for Monday to 6 for Sunday, as the row for a missed Monday (day
// 0, today 6) shows. The rows fill these fields by position, so a new field has to go in at the
// same place in every row. The seven flags at the end are the easiest to mix up, because swapped
// bools still compile.
struct LookCase {
    const char* name;
    int day;
    int today;
    bool claimed;
    Accent rays;
    float raysOpacity;
    Accent glitch;
    float glitchOpacity;
    Set base;
    Set volume;
    Belt belt;
    bool check, lock, ad, claimText, belted, interactable, lockedButton;
};

class DailyGiftCardLook : public testing::TestWithParam<LookCase> {};

TEST_P(DailyGiftCardLook, FollowsTheDayTodayAndTheClaim) {
    const LookCase& c = GetParam();
    // Look::Of works the whole look out from three plain values, so these cases need no runtime,
    // scene or card.
    const Card::Look look = Card::Look::Of(c.day, c.today, c.claimed);
    EXPECT_EQ(look.rays, c.rays);
    EXPECT_FLOAT_EQ(look.raysOpacity, c.raysOpacity);
    EXPECT_EQ(look.glitch, c.glitch);
    EXPECT_FLOAT_EQ(look.glitchOpacity, c.glitchOpacity);
    // Body and volume are compared apart because they can differ: an earlier day not yet claimed
    // keeps the Regular body but takes the Ad volume, while an unclaimed today uses Ad for both.
    EXPECT_EQ(look.baseColors, c.base);
    EXPECT_EQ(look.volumeColors, c.volume);
    // The fill is checked even where the belt is hidden: an unclaimed today still has Royal, or
    // Sky on Sunday.
    EXPECT_EQ(look.beltFill, c.belt);
    EXPECT_EQ(look.checkmarkShown, c.check);
    EXPECT_EQ(look.lockShown, c.lock);
    EXPECT_EQ(look.adIconShown, c.ad);
    EXPECT_EQ(look.claimTextShown, c.claimText);
    EXPECT_EQ(look.beltShown, c.belted);
    // The claim button works for an unclaimed today and for an earlier unclaimed day, which shows
    // the ad icon as well. A later day gets the locked button in its place, and a claimed day gets
    // neither.
    EXPECT_EQ(look.buttonInteractable, c.interactable);
    EXPECT_EQ(look.lockedButtonShown, c.lockedButton);
}

// Columns: rays, glitch, body, volume, belt fill; then check, lock, ad,
// claim text, belt, claim button, locked button.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyGiftCardLook,
    testing::Values(LookCase{"TodayUnclaimed", 2, 2, false, Accent::Lemon, 0.05f, Accent::Clover, 0.5f, Set::Ad,
                             Set::Ad, Belt::Royal, false, false, false, true, false, true, false},
                    LookCase{"TodayClaimed", 2, 2, true, Accent::White, 0.03f, Accent::Indigo, 0.2f, Set::Regular,
                             Set::Regular, Belt::Royal, true, false, false, false, true, false, false},
                    LookCase{"EarlierUnclaimed", 1, 2, false, Accent::White, 0.03f, Accent::Indigo, 0.2f, Set::Regular,
                             Set::Ad, Belt::Apple, false, false, true, false, true, true, false},
                    LookCase{"EarlierClaimed", 0, 2, true, Accent::White, 0.03f, Accent::Indigo, 0.2f, Set::Regular,
                             Set::Regular, Belt::Royal, true, false, false, false, true, false, false},
                    LookCase{"LaterLocked", 3, 2, false, Accent::White, 0.03f, Accent::Indigo, 0.2f, Set::Regular,
                             Set::Regular, Belt::Royal, false, true, false, false, true, false, true},
                    LookCase{"SundayLocked", 6, 2, false, Accent::White, 0.03f, Accent::Indigo, 0.2f, Set::Selected,
                             Set::Selected, Belt::Sky, false, true, false, false, true, false, true},
                    LookCase{"SundayToday", 6, 6, false, Accent::Lemon, 0.05f, Accent::Clover, 0.5f, Set::Ad, Set::Ad,
                             Belt::Sky, false, false, false, true, false, true, false},
                    LookCase{"SundayClaimed", 6, 6, true, Accent::White, 0.03f, Accent::Indigo, 0.2f, Set::Selected,
                             Set::Selected, Belt::Sky, true, false, false, false, true, false, false},
                    LookCase{"MondayMissedOnSunday", 0, 6, false, Accent::White, 0.03f, Accent::Indigo, 0.2f,
                             Set::Regular, Set::Ad, Belt::Apple, false, false, true, false, true, true, false}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// The loops take both ends of the valid range, 0 and 6, and the first value beyond each, -1 and 7.
TEST(DailyGiftCardInit, TakesTheWeekdaysOnly) {
    for (int day : {0, 6}) {
        Card card;
        EXPECT_NO_THROW(card.Init(day, nullptr, nullptr)) << day;
        EXPECT_EQ(card.localizedDay(), Card::DayHeaderKeys[day]) << "without texts the key shows";
    }
    for (int day : {-1, 7}) {
        // A fresh card for each bad day means that a dayIndex still at -1 proves Init threw before
        // it stored anything; a reused card could hold the index of an earlier call.
        Card card;
        EXPECT_THROW(card.Init(day, nullptr, nullptr), Engine::ArgumentOutOfRangeError) << day;
        EXPECT_EQ(card.dayIndex(), -1) << "nothing stored";
    }
}

} // namespace
} // namespace Vellgate::Tests
