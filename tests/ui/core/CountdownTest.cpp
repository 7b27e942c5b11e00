// Countdowns on a scripted clock: the shown texts, when they change, and
// when the end is announced.
#include "ui/core/Countdown.h"

#include "../../online/time/TimeFixture.h"
#include "ToolkitFixture.h"
#include "core/util/MiscExtensions.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "engine/text/Label.h"
#include "online/UptimeDateTimeProvider.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/CountdownDebugging.h"
#include "ui/core/TimeFormatter.h"

using namespace Engine;
using namespace Vellgate;
using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Runs a Countdown and its Label against a scripted UTC clock and compares the text after each
// step. The fixture puts both components on an inactive object, so a test can set keys, providers
// and the end first; activating the object then starts the count and writes the first text within
// that call. After that a test moves the clock and runs frames, and the label catches up in the
// frame. Two subscriptions count the update and finish events for the whole test. The last two
// tests swap in their own time provider to set device time and local time against the real time
// left.
class CountdownTest : public ToolkitFixture {
protected:
    CountdownTest() {
        strings->texts = {{"Counting", "Ends in {0}"}, {"Done", "Finished!"}};
        object = Element("Countdown").sceneObject();
        // Inactive before the components are added, so nothing starts until a test has set its end
        // and activates the object.
        object->SetActive(false);
        label = object->AddComponent<Label>();
        countdown = object->AddComponent<Countdown>();
        countdown->updateSeconds = 0.0f; // refresh every frame
        updates = countdown->updated().Subscribe([this](Countdown&) { ++updatedCount; });
        finishes = countdown->finished().Subscribe([this](Countdown&) { ++finishedCount; });
    }
    ~CountdownTest() override {
        // The debug form and the unit suffixes are static settings that outlive a test; left as
        // they are, they would change the texts the next one expects.
        CountdownDebugging::ResetForTests();
        Vellgate::Core::Util::MiscExtensions::ResetUnitStrings();
    }
    // Counts from the clock at the moment of the call: the same span gives a later instant after
    // Pass. A negative span gives an end already behind the clock.
    DateTime In(TimeSpan span) const { return DateTime::SpecifyKind(clock->utc + span, DateTimeKind::Utc); }
    // The clock jumps once, then the frames run with it standing still. Frames after the first
    // therefore see no new time, which is how the tests show that an event is not repeated; a zero
    // span runs frames alone.
    void Pass(TimeSpan span, int frames = 1) {
        clock->utc = clock->utc + span;
        for (int i = 0; i < frames; ++i)
            runtime.RunFrame();
    }

    SceneObject* object = nullptr;
    Label* label = nullptr;
    Countdown* countdown = nullptr;
    int updatedCount = 0;
    int finishedCount = 0;
    // Declared after the counters their callbacks write to, so they are destroyed before them.
    Subscription updates, finishes;
};

// The parts are summed as seconds in double, so they may be negative or exceed their unit: Span(1,
// 2, 3, 4) is 93784 s.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
}

TEST_F(CountdownTest, TheShownTextForARemainingTime) {
    struct Case {
        const char* name;
        TimeSpan remaining;
        bool debug;
        const char* counting;
        const char* finished;
        std::string shown;
    };
    // Outside the debug form these rows show two units at most and drop the rest: 8 days 5 hours
    // reads 1w 1d. Weeks begin above seven days, so exactly seven stays 7d 0h. The debug form
    // leaves out the whole day of 1 day 02:03:04.
    const Case cases[] = {
        {"debug form, days not shown", Span(1, 2, 3, 4), true, "", "", "02:03:04"},
        {"weeks above seven days", Span(8, 5, 0, 0), false, "", "", "1w 1d"},
        {"exactly seven days", Span(7, 0, 0, 0), false, "", "", "7d 0h"},
        {"days and hours", Span(1, 3, 0, 0), false, "", "", "1d 3h"},
        {"seconds alone", Span(0, 0, 0, 59), false, "", "", "59s"},
        {"forty seconds", Span(0, 0, 0, 40), false, "", "", "40s"},
        {"zero", TimeSpan::Zero, false, "", "", "0s"},
        {"already passed counts as zero", Span(0, 0, 0, -30), false, "", "", "0s"},
        {"counting text", Span(0, 0, 3, 5), false, "Counting", "Done", "Ends in 3m 5s"},
        {"a blank counting key", Span(0, 0, 3, 5), false, "  ", "Done", "3m 5s"},
        {"finished text", TimeSpan::Zero, false, "Counting", "Done", "Finished!"},
        {"a missing key shows itself", TimeSpan::Zero, false, "", "Gone", "Gone"},
    };
    strings->texts["Gone"] = "Gone"; // what the text service gives for a key it lacks
    for (const Case& c : cases) {
        // Set for each row, false as well as true, because the debug row would otherwise carry its
        // form over to the rows after it.
        CountdownDebugging::setShowTimersAsHourMinuteSecond(c.debug);
        countdown->_countingFormatStringId = Localization::StringIDKey(c.counting);
        // At zero the finished text takes the place of the counting one, even when both keys are
        // set. With no finished key the time itself is shown, so zero and 30 s overdue both read
        // 0s.
        countdown->_finishedFormatStringId = Localization::StringIDKey(c.finished);
        countdown->setEnd(In(c.remaining));
        object->SetActive(true);
        EXPECT_EQ(label->text(), c.shown) << c.name;
        // Stops the count before the next row changes the keys, and makes the next activation a
        // real one that writes the text afresh.
        object->SetActive(false);
    }
}

TEST_F(CountdownTest, TheLanguagesUnitSuffixesAndAFormatterAsset) {
    // The suffix carries its own leading space; the number is joined to it directly, and the two
    // units are then parted by one space.
    Vellgate::Core::Util::MiscExtensions::setMinutesString(" Min.");
    Vellgate::Core::Util::MiscExtensions::setSecondsString(" Sek.");
    countdown->setEnd(In(Span(0, 0, 3, 5)));
    object->SetActive(true);
    EXPECT_EQ(label->text(), "3 Min. 5 Sek.");

    struct Minutes : TimeFormatter {
        std::string GetFormatted(TimeSpan t) const override {
            // The cast cuts off the fraction: 3 min 5 s is about 3.08 minutes and gives 3.
            return std::to_string(static_cast<int>(t.totalMinutes())) + " min";
        }
    } minutes;
    countdown->_timeFormatter = &minutes;
    // Starting again formats with the new asset at once; no frame is run before the text is read.
    countdown->StartCountdown();
    EXPECT_EQ(label->text(), "3 min");
}

TEST_F(CountdownTest, ReachingTheEndShowsTheFinishedTextAndRaisesFinishedOnce) {
    countdown->_finishedFormatStringId = Localization::StringIDKey("Done");
    std::vector<std::string> order;
    auto code = countdown->finished().Subscribe([&](Countdown& sender) {
        EXPECT_EQ(&sender, countdown);
        order.push_back("finished");
    });
    auto designer = countdown->onFinished().Subscribe([&] { order.push_back("onFinished"); });
    countdown->setEnd(In(TimeSpan::FromSeconds(2)));
    object->SetActive(true);
    EXPECT_EQ(label->text(), "2s");
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_EQ(label->text(), "1s");
    EXPECT_EQ(finishedCount, 0);
    // The clock goes from 1 s left to 1 s overdue without ever standing on the end. The first of
    // the five frames finishes the count, and the other four would show a second event if there
    // were one.
    Pass(TimeSpan::FromSeconds(2), 5);
    EXPECT_EQ(label->text(), "Finished!");
    EXPECT_EQ(finishedCount, 1);
    // Listeners of finished hear of the end before those of onFinished.
    EXPECT_EQ(order, (std::vector<std::string>{"finished", "onFinished"}));
}

// No time left is the end, not only time overdue: a clock standing on the
// end, or a provider that never goes below zero, finishes at the next
// update, once, and the routine stops.
TEST_F(CountdownTest, ExactlyZeroLeftFinishes) {
    countdown->_finishedFormatStringId = Localization::StringIDKey("Done");
    struct Case {
        const char* name;
        TimeSpan passed;
        bool clamped;
    };
    // The first row leaves exactly 2 - 2 = 0 s. The second is 28 s overdue, which its provider
    // turns into zero, so the countdown never sees a negative value.
    const Case cases[] = {{"the clock on the end", TimeSpan::FromSeconds(2), false},
                          {"a provider clamping at zero", TimeSpan::FromSeconds(30), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishedCount = 0;
        // The provider stays set once given, so the row without it has to come first.
        if (c.clamped)
            countdown->setRemainingTimeProvider(
                [](DateTime end, DateTime now) { return std::max(end - now, TimeSpan::Zero); });
        // Counted from where the previous row left the clock, so both rows start with 2 s.
        countdown->setEnd(In(TimeSpan::FromSeconds(2)));
        object->SetActive(true);
        ASSERT_EQ(label->text(), "2s");
        clock->utc = clock->utc + c.passed;
        // A single frame, so the finish has to come with the very first update that finds no time
        // left.
        runtime.RunFrame();
        EXPECT_EQ(label->text(), "Finished!");
        EXPECT_EQ(finishedCount, 1);
        Pass(TimeSpan::Zero, 3);
        EXPECT_EQ(finishedCount, 1);
        object->SetActive(false);
    }
}

TEST_F(CountdownTest, AnEndAlreadyPassedShowsTheFinishedTextWithoutFinished) {
    countdown->_finishedFormatStringId = Localization::StringIDKey("Done");
    // The end is 5 s back when the count starts. The text goes straight to the finished one, but
    // the event belongs to a count that ran down to its end, so later frames do not raise it
    // either.
    countdown->setEnd(In(TimeSpan::FromSeconds(-5)));
    object->SetActive(true);
    Pass(TimeSpan::FromSeconds(1), 3);
    EXPECT_EQ(label->text(), "Finished!");
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(CountdownTest, UpdatedIsRaisedOnlyWhenTheShownTextChanges) {
    // The first text counts as one update. After 20 s the time left is 2:00:10 and still reads 2h
    // 0m, so nothing is raised; after 40 s it is 1:59:50, the text becomes 1h 59m and the second
    // update follows.
    countdown->setEnd(In(Span(0, 2, 0, 30)));
    object->SetActive(true);
    EXPECT_EQ(label->text(), "2h 0m");
    EXPECT_EQ(updatedCount, 1);
    Pass(TimeSpan::FromSeconds(20), 3);
    EXPECT_EQ(updatedCount, 1);
    Pass(TimeSpan::FromSeconds(20), 3);
    EXPECT_EQ(label->text(), "1h 59m");
    EXPECT_EQ(updatedCount, 2);
}

TEST_F(CountdownTest, AnEndSetWhileDisabledStartsOnEnabling) {
    // Marks the label, so that any write by the inactive countdown would show.
    label->setText("design");
    countdown->setEnd(In(TimeSpan::FromSeconds(40)));
    runtime.RunFrame();
    EXPECT_EQ(label->text(), "design");
    EXPECT_EQ(updatedCount, 0);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "40s");
    // Setting it while running restarts at once.
    countdown->setEnd(In(TimeSpan::FromSeconds(10)));
    EXPECT_EQ(label->text(), "10s");
}

TEST_F(CountdownTest, AProviderThatStaysPositiveNeverFinishes) {
    // Ignores both times. The clock runs 99 s past the end, yet the count goes on: what the
    // provider returns decides the finish, not the clock compared with the end.
    countdown->setRemainingTimeProvider([](DateTime, DateTime) { return TimeSpan::FromSeconds(30); });
    countdown->setEnd(In(TimeSpan::FromSeconds(1)));
    object->SetActive(true);
    Pass(TimeSpan::FromSeconds(100), 10);
    EXPECT_EQ(finishedCount, 0);
    EXPECT_EQ(label->text(), "30s");
}

TEST_F(CountdownTest, DisablingGivesTheLabelItsColourBack) {
    label->setColor(Color(0.2f, 0.4f, 0.6f, 1));
    countdown->setEnd(In(TimeSpan::FromSeconds(30)));
    object->SetActive(true);
    // Changed while the countdown is active, so this red is lost on disabling and the colour from
    // before activation returns.
    label->setColor(Color(1, 0, 0, 1));
    object->SetActive(false);
    EXPECT_EQ(label->color(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(CountdownTest, AnimatingToANewEndRunsTheShownTimeThereAndRestoresTheLabel) {
    ColorAsset gold;
    gold._value = Color(1, 0.8f, 0, 1);
    countdown->_colorAnimated = &gold;
    countdown->_fontSizeNormal = 20;
    countdown->_fontSizeExpanded = 30;
    label->setFontSize(20);
    label->setColor(Color(0, 0, 1, 1));
    countdown->setEnd(In(TimeSpan::FromSeconds(100)));
    object->SetActive(true);
    countdown->AnimateToEndTime(In(TimeSpan::FromSeconds(400)), 2.0f);
    int largest = 0;
    // 180 frames of 1/60 s make 3 s, enough for the 2 s animation and the colour's way back. The
    // tweens are stepped by hand after each frame.
    for (int i = 0; i < 180; ++i) {
        runtime.RunFrame();
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        // The size is back at 20 by the end of the loop, so its peak has to be caught on the way.
        largest = std::max(largest, label->fontSize());
    }
    EXPECT_EQ(largest, 30);
    EXPECT_EQ(label->fontSize(), 20);
    // The end is handed out in local time, hence the conversion of the expected UTC value.
    EXPECT_EQ(countdown->end(), In(TimeSpan::FromSeconds(400)).ToLocalTime());
    EXPECT_EQ(label->text(), "6m 40s");
    EXPECT_EQ(label->color(), Color(0, 0, 1, 1));
}

// With a duration of 2 the steps are 0.15 s: swell 0.15, shrink 0.15, wait
// 0.3, count for the remaining 1.55, then the colour goes back in 0.15.
TEST_F(CountdownTest, AnimatingToANewEndKeepsItsTimings) {
    ColorAsset gold;
    gold._value = Color(1, 0.8f, 0, 1);
    countdown->_colorAnimated = &gold;
    countdown->_fontSizeNormal = 20;
    countdown->_fontSizeExpanded = 50;
    label->setFontSize(20);
    label->setColor(Color(0, 0, 1, 1));
    countdown->setEnd(In(TimeSpan::FromSeconds(100)));
    object->SetActive(true);
    countdown->AnimateToEndTime(In(TimeSpan::FromSeconds(400)), 2.0f);
    // Read after the call, because the end stays put while the label swells, shrinks and waits;
    // the first difference from this value marks the start of counting.
    const DateTime start = countdown->end();
    // -1 means not seen yet. Each moment is stored once, at its first frame, and one that never
    // comes stays at -1 and fails its check.
    double swollen = -1, shrunk = -1, counting = -1, counted = -1, restored = -1;
    const double dt = 1.0 / 60.0;
    for (int i = 1; i <= 180; ++i) {
        runtime.RunFrame();
        tweens.Update(static_cast<float>(dt), static_cast<float>(dt));
        const double t = i * dt;
        if (swollen < 0 && label->fontSize() == 50) swollen = t;
        // The size is 20 before the swelling too, so the shrink counts only once 50 has been seen.
        // The colour below waits for the end of the count in the same way.
        if (swollen >= 0 && shrunk < 0 && label->fontSize() == 20) shrunk = t;
        if (counting < 0 && countdown->end() != start) counting = t;
        if (counted < 0 && countdown->end() == In(TimeSpan::FromSeconds(400)).ToLocalTime()) counted = t;
        if (counted >= 0 && restored < 0 && label->color() == Color(0, 0, 1, 1)) restored = t;
    }
    // Moments are seen at whole frames only, so each may be off by two and a half of them, about
    // 0.042 s.
    const double frame = 2.5 * dt;
    EXPECT_NEAR(swollen, 0.15, frame);
    EXPECT_NEAR(shrunk, 0.30, frame);
    EXPECT_NEAR(counting, 0.60, frame);
    EXPECT_NEAR(counted, 2.15, frame);
    EXPECT_NEAR(restored, 2.30, frame);
}

// On the game's clock (network time carried on by real time), a user moving
// the device's date by a day changes nothing; real time passing does.
TEST_F(CountdownTest, AMovedDeviceClockDoesNotChangeARunningCountdown) {
    TimeTests::RegisterOnlineTypes();
    auto device =
        std::make_shared<VirtualClock>(DateTime(2025, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3));
    auto truth = std::make_shared<TimeTests::ScriptedTrueClock>(device);
    double realtime = 0.0;
    auto trusted = std::make_shared<Online::UptimeDateTimeProvider>(std::make_shared<TimeTests::MemoryStorage>(),
                                                                    std::make_shared<TimeTests::FakeDevice>(device),
                                                                    truth, device, [&realtime] { return realtime; });
    (void)trusted->SynchronizeAsync();
    truth->Finish(TimeSpan::Zero);
    ASSERT_TRUE(trusted->isSynchronized());
    // Answers by the address of the type's entry: the date provider gets the synchronized clock,
    // any other request the text service.
    ViewServices::SetSource([&](const TypeInfo& type) -> std::shared_ptr<void> {
        if (&type == &TypeRegistry::Default().Get<Online::IDateTimeProvider>()) return trusted;
        return strings;
    });

    countdown->setEnd(trusted->utcNow() + TimeSpan::FromSeconds(40));
    object->SetActive(true);
    EXPECT_EQ(label->text(), "40s");
    // Only the device's clock moves here; realtime stands still, so the 40 s must stay.
    device->setUtcNow(device->utcNow() + TimeSpan::FromDays(1));
    runtime.RunFrame();
    EXPECT_EQ(label->text(), "40s");
    EXPECT_EQ(finishedCount, 0);
    // Real time and device time now advance together by 10 s, and 40 - 10 leaves 30 s.
    realtime += 10.0;
    device->AdvanceSeconds(10.0);
    runtime.RunFrame();
    EXPECT_EQ(label->text(), "30s");
}

// A zone that moves its clocks forward an hour at switchTicks (UTC).
class SwitchingZone final : public TimeZone {
public:
    explicit SwitchingZone(std::int64_t switchTicks) : _switch(switchTicks) {}
    TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const override {
        return TimeSpan::FromHours(utcTicks < _switch ? 1 : 2);
    }
    // Local ticks already contain the offset, so the switch is found one hour later than in UTC.
    // With a switch at 13:00 UTC, local 13:59 gets one hour and 14:00 gets two; the skipped
    // readings from 14:00 up to 15:00 also count as after it.
    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const override {
        return TimeSpan::FromHours(localTicks < _switch + TimeSpan::FromHours(1).ticks() ? 1 : 2);
    }

private:
    std::int64_t _switch;
};

// The time left is the same across a daylight-saving switch as in UTC.
TEST_F(CountdownTest, ADaylightSavingSwitchChangesNoTimeLeft) {
    class ZoneClock final : public Online::IDateTimeProvider {
    public:
        // Keeps a reference to the fixture's clock, so Pass moves this provider as well.
        explicit ZoneClock(const ScriptedClock& c) : _c(c) {}
        DateTime utcNow() const override { return _c.utc; }

    private:
        const ScriptedClock& _c;
    };
    auto zoned = std::make_shared<ZoneClock>(*clock);
    ViewServices::SetSource([&](const TypeInfo& type) -> std::shared_ptr<void> {
        if (&type == &TypeRegistry::Default().Get<Online::IDateTimeProvider>()) return zoned;
        return strings;
    });
    // The switch lies one hour ahead and the end two, so the count runs across it. Subtracting
    // local readings would show 3h 0m at the start instead of 2h 0m.
    TimeZone::SetLocal(std::make_shared<SwitchingZone>((clock->utc + TimeSpan::FromHours(1)).ticks()));
    // Puts the zone back when the test body is left, by whatever way, since the local zone is a
    // static setting other tests would inherit.
    struct ZoneReset {
        ~ZoneReset() { TimeZone::Reset(); }
    } reset;
    countdown->setEnd(clock->utc + TimeSpan::FromHours(2));
    object->SetActive(true);
    EXPECT_EQ(label->text(), "2h 0m");
    Pass(TimeSpan::FromMinutes(90));
    EXPECT_EQ(label->text(), "30m 0s") << "across the switch";
}

} // namespace
