// The HUD's side counters and their count-up: the tokens' spread, the
// hammer counter restarted by a second pickup with the newer total and
// hidden only after the last, and the token counter counting up from the
// count it was given; the piggy bank's chip counter (the full label at a
// full bank, one landing per flight, onHid only after it showed).

#include "HudFixture.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/menu/PiggyBankSideSlideIn.h"
#include "ui/menu/PiggyBankSideSlideInNotification.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/PickupNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"
#include "ui/run/TokenCounter.h"

#include <string>
#include <vector>

namespace Vellgate::UI::Run {
namespace {

// A row is 30 per token wide but at most 80, and the gap is that width divided by the tokens: 80 /
// 3 for three. The waits between launches add up to 0.3 s at most, so three tokens wait 0.3 / 2
// and five 0.3 / 4. The first target lies half the gaps left of the centre, -2 * 16 = -32 for
// five. A single token has no wait to share out and keeps the default.
TEST(PickupNotificationTest, TokensSpreadOverTheRowAndLaunchWithinTheLongestWait) {
    const PickupNotificationSettings settings; // the defaults: 80 wide, 30 apart, 0.2 s, 0.3 s at most
    struct Row {
        int tokens;
        float gap;
        float launchDelay;
        float firstX;
    };
    const Row rows[] = {
        {1, 30.0f, 0.2f, 0.0f},              // one token, to the row's centre
        {2, 30.0f, 0.2f, -15.0f},            // 60 wide, one wait of 0.2 s
        {3, 26.666666f, 0.15f, -26.666666f}, // 90 > 80; 0.4 > 0.3
        {5, 16.0f, 0.075f, -32.0f},          // 80 / 5 apart, 0.3 / 4 apart
    };
    for (const Row& row : rows) {
        const PickupNotificationSettings::Spread spread = settings.TokenSpread(row.tokens);
        EXPECT_FLOAT_EQ(spread.gap, row.gap) << row.tokens;
        EXPECT_FLOAT_EQ(spread.launchDelay, row.launchDelay) << row.tokens;
        EXPECT_FLOAT_EQ(spread.firstTarget.x, row.firstX) << row.tokens;
    }
}

TEST(PickupNotificationTest, APunchSwingsAndDiesOut) {
    // The second argument is the share of the punch that has passed. The offset is exactly 0 at
    // both ends, so the punched element starts from its place and comes back to it.
    EXPECT_EQ(PickupNotification::PunchOffset(0.5f, 0.0f, 5, 0.25f), 0.0f);
    EXPECT_EQ(PickupNotification::PunchOffset(0.5f, 1.0f, 5, 0.25f), 0.0f);
    EXPECT_GT(PickupNotification::PunchOffset(0.5f, 0.1f, 5, 0.25f), 0.2f) << "the first swing grows";
    EXPECT_LT(PickupNotification::PunchOffset(0.5f, 0.3f, 5, 0.25f), 0.0f) << "then back, weaker";
    EXPECT_GT(PickupNotification::PunchOffset(0.5f, 0.3f, 5, 0.25f), -0.1f);
}

// Supplies what the counters share: the mover's settings, the notification's settings and one
// parent for the flying tokens. The counters get pointers to these members, so a test may change a
// setting before it builds a counter.
class SideCountersTest : public Tests::HudFixture {
protected:
    SideCountersTest() {
        // Straight curves make the slide even over its time, so a position depends on the elapsed
        // share alone.
        movement._animationIn = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        movement._animationOut = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        flights = &Element("Flights", &Element("Hud"));
    }
    // A counter's parts: the icon the tokens fly to and the count.
    Menu::SideNotification::Payload Parts(Engine::RectTransform& counter) {
        // Fills just the parts that each counter here needs; the piggy bank test adds its two
        // extra labels to the result.
        Menu::SideNotification::Payload parts;
        parts.counterImage = Element("Icon", &counter).sceneObject()->AddComponent<Engine::Image>();
        parts.amountLabel = Element("Count", &counter).sceneObject()->AddComponent<Engine::Label>();
        parts.transitionParent = flights;
        return parts;
    }
    // The flights' parent holds nothing but flying tokens, so its child count is the number under
    // way, and 0 proves that landed ones were removed.
    int flying() const { return static_cast<int>(flights->childCount()); }

    SideWidgetMoverSettings movement;
    PickupNotificationSettings notification;
    Engine::RectTransform* flights = nullptr;
};

TEST_F(SideCountersTest, TwoQuickHammerPickupsRestartTheCountWithTheNewerTotal) {
    Engine::RectTransform& rect = Element("HammerCounter");
    auto* counter = rect.sceneObject()->AddComponent<HammerCounter>();
    counter->_movement = &movement;
    counter->_pickupNotificationSettings = &notification;
    counter->_pickupNotificationPayload = Parts(rect);
    Engine::Label* count = counter->_pickupNotificationPayload.amountLabel;
    // Sets the total the first pickup counts from; Refresh is given new totals, not differences.
    counter->RunStarted(3);
    EXPECT_EQ(count->text(), "3") << "the run's hammers, without animation";
    EXPECT_FALSE(rect.sceneObject()->activeSelf()) << "hidden until a pickup";
    EXPECT_EQ(rect.anchoredPosition().x, 150.0f) << "moved out at once";

    counter->Refresh(4);
    EXPECT_TRUE(rect.sceneObject()->activeSelf());
    EXPECT_TRUE(counter->isAnimating());
    runtime.RunFrames(FramesOf(0.1f));
    // 0.1 s after the first call its token is still in flight. Going from 4 to 6 sends two more,
    // and the hold and slide out of the first must not hide the counter under them.
    counter->Refresh(6); // the second pickup while the first token rises
    // The first refresh alone would have ended by now: its token (about
    // 0.9 s), the 0.3 s hold and the 0.3 s slide out.
    const int landed = FramesUntil([&] { return count->text() == "6"; });
    EXPECT_LT(landed, FramesOf(2.0f)) << "its two tokens counted 5 and 6";
    EXPECT_TRUE(rect.sceneObject()->activeSelf()) << "still shown after the last landing";
    const int hidden = FramesUntil([&] { return !rect.sceneObject()->activeSelf(); });
    // Two frames are allowed because each of the two phases may end up to a frame early against
    // the rounded count.
    EXPECT_GE(hidden, FramesOf(0.3f + 0.3f) - 2) << "the hold and the slide out after the last";
    EXPECT_FALSE(counter->isAnimating());
    EXPECT_EQ(count->text(), "6");
    EXPECT_EQ(counter->shownCount(), 6);
    // Gives the last tokens time to be removed before they are counted.
    runtime.RunFrames(FramesOf(0.5f));
    EXPECT_EQ(flying(), 0) << "every flying token is gone";
}

TEST_F(SideCountersTest, TheFirstTokenPickupCountsUpFromTheCountGivenAtTheStart) {
    Engine::RectTransform& rect = Element("TokenCounter");
    auto* counter = rect.sceneObject()->AddComponent<TokenCounter>();
    counter->_rootTransform = &rect;
    counter->_tokenImage = Element("Token", &rect).sceneObject()->AddComponent<Engine::Image>();
    counter->_moverSettings = &movement;
    counter->_pickupNotificationSettings = &notification;
    counter->_pickupNotificationPayload = Parts(rect);
    Engine::Label* count = counter->_pickupNotificationPayload.amountLabel;
    // The count given here is where the first pickup starts; without it the label could not show 7
    // until the token lands.
    counter->Init(7, "Icons/TokenRed");
    EXPECT_EQ(count->text(), "7");
    EXPECT_EQ(counter->_tokenImage->sprite(), "Icons/TokenRed");
    EXPECT_FALSE(rect.sceneObject()->activeSelf()) << "no counter before the first pickup";

    counter->Refresh(8);
    runtime.RunFrames(FramesOf(0.2f));
    // The number of tokens is the new total less the one known before, 8 - 7.
    EXPECT_EQ(flying(), 1) << "one token for one pickup";
    EXPECT_EQ(count->text(), "7") << "not before the token lands";
    EXPECT_LT(rect.anchoredPosition().x, 150.0f) << "sliding in since half the rise";
    // The wait stops after its frame limit whether or not the text came, so the check after it is
    // what fails when the token never lands.
    FramesUntil([&] { return count->text() == "8"; }, FramesOf(1.5f));
    EXPECT_EQ(count->text(), "8");
    FramesUntil([&] { return !rect.sceneObject()->activeSelf(); }, FramesOf(2.0f));
    EXPECT_FALSE(rect.sceneObject()->activeSelf()) << "hidden again after its count-up";
    EXPECT_EQ(rect.anchoredPosition().x, 150.0f) << "slid out";
}

// The menu's piggy bank counter, as its owner drives it.
TEST_F(SideCountersTest, ThePiggyBankCounterCountsChipsAndShowsTheFullLabelAtAFullBank) {
    Engine::RectTransform& rect = Element("PiggyBankCounter");
    auto* counter = rect.sceneObject()->AddComponent<Menu::PiggyBankSideSlideIn>();
    counter->_rootTransform = &rect;
    counter->_moverSettings = &movement;
    counter->_pickupNotificationSettings = &notification;
    counter->_pickupNotificationPayload = Parts(rect);
    Menu::SideNotification::Payload& parts = counter->_pickupNotificationPayload;
    parts.amountAddedLabel = Element("Added", &rect).sceneObject()->AddComponent<Engine::Label>();
    parts.fullLabelImage = Element("Full", &rect).sceneObject()->AddComponent<Engine::Image>();
    Engine::Label* count = parts.amountLabel;
    std::vector<std::string> counts;
    // Collects each text once in the order shown, from inside the condition that is asked while
    // frames run, until the counter hides. A count that jumped back would show up as an extra
    // entry.
    const auto runWhileShown = [&] {
        counts.clear();
        FramesUntil([&] {
            if (counts.empty() || counts.back() != count->text()) counts.push_back(count->text());
            return !rect.sceneObject()->activeSelf();
        });
    };

    // The arguments are the old and the new amount. The counter was idle, so it takes 3 as its
    // start before the chips fly.
    counter->OnChipsAdded(3, 5);
    EXPECT_TRUE(rect.sceneObject()->activeSelf());
    runWhileShown();
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "5"})) << "seeded with the old amount, then the new";
    // The difference of the two amounts, 5 - 3.
    EXPECT_EQ(parts.amountAddedLabel->text(), "+2");
    EXPECT_EQ(parts.amountAddedLabel->color().a, 0.0f) << "faded out";
    EXPECT_TRUE(parts.counterImage->sceneObject()->activeSelf());
    EXPECT_FALSE(parts.fullLabelImage->sceneObject()->activeSelf());
    EXPECT_EQ(rect.anchoredPosition().x, 150.0f) << "slid out";

    // A full bank: a chip still flies, the full label shows and nothing counts.
    counter->OnChipsAdded(5, 5);
    runtime.RunFrames(FramesOf(0.2f));
    EXPECT_EQ(flying(), 1);
    EXPECT_TRUE(parts.fullLabelImage->sceneObject()->activeSelf());
    EXPECT_FALSE(parts.counterImage->sceneObject()->activeSelf());
    EXPECT_FALSE(count->sceneObject()->activeSelf());
    runWhileShown();
    // The count's object is switched off here, but its text can still be read and has to stay at
    // 5.
    EXPECT_EQ(counts, (std::vector<std::string>{"5"}));
    EXPECT_EQ(parts.amountAddedLabel->color().a, 0.0f) << "nothing shown as added";

    // Chips while it shows: the count is not set back to the old amount.
    counter->OnChipsAdded(5, 6);
    runtime.RunFrames(FramesOf(0.1f));
    // The old amount of 9 is not the 6 the counter is heading for. As it is already showing, 9 is
    // passed over and the added label tells 10 - 6 = 4 instead of the 1 between the arguments.
    counter->OnChipsAdded(9, 10);
    runWhileShown();
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "6", "10"}));
    EXPECT_EQ(parts.amountAddedLabel->text(), "+4");
    runtime.RunFrames(FramesOf(0.5f));
    EXPECT_EQ(flying(), 0) << "every chip is gone";
}

// Adds nothing to Behaviour; the notification just needs some component on the counter as its
// source.
class Host final : public Engine::Behaviour {};

// Counts the landings of its flights.
class CountedChips final : public Menu::PiggyBankSideSlideInNotification {
public:
    using PiggyBankSideSlideInNotification::PiggyBankSideSlideInNotification;
    // This is a plain function and not a coroutine, so the hit is counted at the call itself,
    // whether or not the routine it hands back runs to its end.
    Engine::Routine IncrementRoutine(int showCount, int addedCount) override {
        ++hits;
        return PiggyBankSideSlideInNotification::IncrementRoutine(showCount, addedCount);
    }
    int hits = 0;
};

TEST_F(SideCountersTest, EveryChipFlightLandsOnceAndOnHidComesOnlyAfterTheCounterShowed) {
    struct Row {
        float slideInShare;
        int refreshes;
        bool shown;
    };
    // The share is the part of the rise after which the counter is asked in. At 1.5 that point
    // lies past the end of the rise, so the flight lands without the counter having come in.
    const Row rows[] = {
        {0.5f, 1, true},  // asked in half way up the rise
        {1.5f, 1, false}, // the rise ends before its share: never in, no onHid
        {0.5f, 2, true},  // two quick refreshes: one slide out, after the second
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.slideInShare);
        SCOPED_TRACE(row.refreshes);
        Engine::RectTransform& rect = Element("Counter");
        Menu::SideNotification::Payload parts = Parts(rect);
        parts.source = rect.sceneObject()->AddComponent<Host>();
        // Set before the notification is built, and for each row again, as the settings belong to
        // the fixture and would keep the last row's value.
        notification._slideUpPercentCounterSlideIn = row.slideInShare;
        Run::SideWidgetMover mover(rect, movement);
        // Moves the counter out in no time, so that each row starts from a hidden one.
        mover.Move(false, 0.0f);
        CountedChips chips(notification, parts, mover);
        int hid = 0;
        chips.onHid = [&] { ++hid; };
        // Gives the count to start from, so that Refresh(1) sends one chip and Refresh(2) one
        // more.
        chips.Set(0);
        int hiddenAt = -1;
        int frame = 0;
        int lastRefreshAt = 0;
        for (int i = 1; i <= row.refreshes; ++i) {
            if (i > 1) {
                // 0.3 s is shorter than a flight, so the second refresh meets the first chip in
                // the air. The frames run here are added to frame, which keeps all times on one
                // count.
                runtime.RunFrames(FramesOf(0.3f));
                frame += FramesOf(0.3f);
            }
            lastRefreshAt = frame;
            chips.Refresh(i);
        }
        // One wait covers the flights, the hold and the slide out, as refreshing() stays true
        // until the last refresh is done.
        frame += FramesUntil([&] { return !chips.refreshing(); });
        if (hid) hiddenAt = frame;
        runtime.RunFrames(FramesOf(0.5f));
        EXPECT_EQ(chips.hits, row.refreshes) << "one landing per flight";
        // Two refreshes still give one onHid, because the first one's slide out is given up for
        // the second's.
        EXPECT_EQ(hid, row.shown ? 1 : 0);
        EXPECT_EQ(mover.visible(), false);
        EXPECT_EQ(flying(), 0);
        if (row.shown) {
            // Measured from the last refresh: 0.2 + 0.3 + 0.4 s of flight, 0.3 s of hold and 0.3 s
            // of slide, 1.5 s together, less two frames for rounding. Counting from the first
            // refresh would let a slide out that came too early pass.
            EXPECT_GE(hiddenAt - lastRefreshAt, FramesOf(0.2f + 0.3f + 0.4f + 0.3f + 0.3f) - 2)
                << "the last flight, the hold and the slide out";
        }
        // Puts this row's counter out of the way, since the next row builds another one under the
        // same name.
        rect.sceneObject()->SetActive(false);
    }
}

} // namespace
} // namespace Vellgate::UI::Run
