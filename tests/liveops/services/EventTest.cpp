// An event over a clock the test sets and a settings record it replaces:
// which period is active and which upcoming, never both; a new record
// counts from the next query on; and the event's look read from its data
// asset as content holds it.

#include "liveops/services/events/Event.h"

#include "../../support/TestTempFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "liveops/LiveOpsTypes.h"
#include "liveops/events/EventSettings.h"
#include "liveops/services/LiveOpsServicesTypes.h"
#include "liveops/services/events/EventData.h"
#include "localization/LocalizationTypes.h"
#include "online/IDateTimeProvider.h"
#include "ui/UITypes.h"
#include "ui/core/ColorAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::Core::Util::TimePeriod;
using Vellgate::LiveOps::Events::Event;
using Vellgate::LiveOps::Events::EventData;
using Vellgate::LiveOps::Events::EventSettings;
using Vellgate::LiveOps::Events::IEventSettings;
using Vellgate::LiveOps::Events::Schedule;
using Vellgate::LiveOps::Events::ScheduleRepeat;
using Vellgate::UI::Core::Gradient3Type;

// Periods in the case tables are offsets from this moment, and the clock starts on it, so a
// boundary can be hit to the tick.
const DateTime Now(2024, 3, 6, 12, 0, 0, DateTimeKind::Utc);
const TimeSpan Day = TimeSpan::FromDays(1);

// The event keeps a shared pointer to the clock, which lets the repeating schedule test step one
// event through time.
class SetClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return time; }
    DateTime time = Now;
};

// One period without repetition. There is no end date, so the length decides where it ends:
// Once(-Day, 2 * Day) runs from noon on 5 March to noon on 7 March.
Schedule Once(TimeSpan fromNow, TimeSpan length) {
    return Schedule(Now + fromNow, std::nullopt, ScheduleRepeat::None, 0, length);
}

// Gives a failed comparison readable text; the tests compare the periods themselves as well.
std::string Describe(const std::optional<TimePeriod>& period) { return period ? period->ToString() : "none"; }

class EventTest : public ::testing::Test {
protected:
    // The provider reads the fixture's `settings` at each call, so a record assigned after the
    // event is made is seen at its next query. The raw pointer it returns is good until `settings`
    // is replaced, and the lambda holds `this`, so the event must not outlive the fixture.
    std::unique_ptr<Event> MakeEvent() {
        return std::make_unique<Event>(clock, data, [this]() -> const IEventSettings* {
            ++settingsAsked;
            return settings.get();
        });
    }

    std::shared_ptr<SetClock> clock = std::make_shared<SetClock>();
    std::shared_ptr<EventData> data = std::make_shared<EventData>();
    // Null: the provider yields no record.
    std::shared_ptr<EventSettings> settings = std::make_shared<EventSettings>();
    // Counts the provider's calls, which shows whether the event holds on to a record or looks it
    // up anew.
    int settingsAsked = 0;
};

// The order of the schedules in a record must not matter: the running one wins over a future one
// listed first, and of two future ones the nearer wins.
TEST_F(EventTest, TheWinningPeriodIsActiveWhileItRunsAndUpcomingBeforeItBegins) {
    struct Case {
        const char* name;
        std::optional<std::vector<Schedule>> schedules;
        std::optional<TimePeriod> active;
        std::optional<TimePeriod> upcoming;
        bool noRecord = false;
    };
    // A period includes its start and excludes its end, which the first rows test at noon exactly.
    // In the repeating row the period from 4 to 6 March ends as the one from 6 to 8 March begins,
    // so the event stays active without a gap. The last row differs from the missing schedules
    // key: there the provider yields null instead of a record without schedules.
    const std::vector<Case> cases = {
        {"a schedule starting now", std::vector{Once({}, 2 * Day)}, TimePeriod(Now, Now + 2 * Day), std::nullopt},
        {"a period ending now", std::vector{Once(-2 * Day, 2 * Day)}, std::nullopt, std::nullopt},
        {"a period ending now, another schedule later", std::vector{Once(-2 * Day, 2 * Day), Once(Day, Day)},
         std::nullopt, TimePeriod(Now + Day, Now + 2 * Day)},
        {"a period ending now, the next repetition from now",
         std::vector{Schedule(Now - 2 * Day, std::nullopt, ScheduleRepeat::Days, 2, 2 * Day)},
         TimePeriod(Now, Now + 2 * Day), std::nullopt},
        {"one running, one starting tomorrow: the running one, nothing upcoming",
         std::vector{Once(Day, Day), Once(-Day, 2 * Day)}, TimePeriod(Now - Day, Now + Day), std::nullopt},
        {"futures in 5 and 3 days: the 3-day one upcoming", std::vector{Once(5 * Day, Day), Once(3 * Day, Day)},
         std::nullopt, TimePeriod(Now + 3 * Day, Now + 4 * Day)},
        {"no schedules key", std::nullopt, std::nullopt, std::nullopt},
        {"an empty list", std::vector<Schedule>{}, std::nullopt, std::nullopt},
        {"no record at all", std::nullopt, std::nullopt, std::nullopt, true},
    };
    // One event serves all the cases while the record changes under it, so a result kept from an
    // earlier case would show as a wrong period.
    const auto event = MakeEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = c.noRecord ? nullptr : std::make_shared<EventSettings>(c.schedules);
        const auto active = event->GetActivePeriod();
        const auto upcoming = event->GetUpcomingPeriod();
        EXPECT_EQ(Describe(active), Describe(c.active));
        EXPECT_EQ(active, c.active);
        EXPECT_EQ(Describe(upcoming), Describe(c.upcoming));
        EXPECT_EQ(upcoming, c.upcoming);
        // The network UTC now is what the schedules are asked with.
        for (const auto& period : {active, upcoming}) {
            if (period) {
                // The kind is checked apart from the values, so a period with the right times in
                // another kind does not pass unnoticed.
                EXPECT_EQ(period->start().kind(), DateTimeKind::Utc);
            }
        }
    }
}

// Every 20 minutes across a schedule of 2-hour periods every 6 hours that
// ends after three days, against periods listed by hand. The repetition
// due exactly at the end is an empty period, upcoming until then.
TEST_F(EventTest, ActiveAndUpcomingAreNeverBothSetAcrossARepeatingSchedule) {
    // The hand-made list does not use Schedule at all, so the event is compared with an
    // independent reckoning.
    const DateTime start(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime end = start + 3 * Day;
    settings = std::make_shared<EventSettings>(
        std::vector{Schedule(start, end, ScheduleRepeat::Hours, 6, TimeSpan::FromHours(2))});
    std::vector<DateTime> starts;
    // The end is included, which gives 72 / 6 + 1 = 13 starts, the last one falling on the end
    // itself.
    for (DateTime s = start; s <= end; s = s + TimeSpan::FromHours(6))
        starts.push_back(s);
    const auto event = MakeEvent();
    int active = 0, upcoming = 0;
    // The walk begins five hours before the first period and goes on for five hours past the end,
    // so the times before and after the schedule are covered too. Twenty minutes divide the hours
    // evenly, so it lands exactly on each start and end.
    for (DateTime t = start - TimeSpan::FromHours(5); t < end + TimeSpan::FromHours(5);
         t = t + TimeSpan::FromMinutes(20)) {
        SCOPED_TRACE(t.ToString("o"));
        clock->time = t;
        std::optional<TimePeriod> running, next;
        for (const DateTime s : starts) {
            // Cut off at the end of the schedule. For the last start this leaves a period of no
            // length, from 4 March 00:00 to the same moment.
            const TimePeriod period(s, std::min(s + TimeSpan::FromHours(2), end));
            // The empty last period contains no moment, so it is never the running one.
            if (period.Contains(t)) running = period;
            // The starts are in ascending order, so the first one after t is the nearest and later
            // ones must not replace it.
            if (s > t && !next) next = period;
        }
        const auto a = event->GetActivePeriod();
        const auto u = event->GetUpcomingPeriod();
        EXPECT_FALSE(a && u);
        EXPECT_EQ(a, running);
        // At 01:00 on 1 March the list has a next period at 06:00, yet the event must report none
        // upcoming because the first period is still running. From 20:00 on 3 March until midnight
        // the empty period is the one upcoming.
        EXPECT_EQ(u, running ? std::nullopt : next);
        active += a ? 1 : 0;
        upcoming += u ? 1 : 0;
    }
    // Both counts must be above zero, or the walk could pass without having met one of the two
    // states.
    EXPECT_GT(active, 0);
    EXPECT_GT(upcoming, 0);
}

// The same event is asked under three records in turn, each replacing the one before, and is not
// told of the change.
TEST_F(EventTest, ANewRecordCountsFromTheNextQueryAndNothingIsAskedBeforeIt) {
    settings = std::make_shared<EventSettings>(std::vector{Once(3 * Day, Day)});
    const auto event = MakeEvent();
    EXPECT_EQ(settingsAsked, 0) << "made without evaluating anything";
    EXPECT_EQ(event->GetUpcomingPeriod(), TimePeriod(Now + 3 * Day, Now + 4 * Day));
    EXPECT_FALSE(event->GetActivePeriod());

    // A download adds a schedule running since yesterday.
    settings = std::make_shared<EventSettings>(std::vector{Once(3 * Day, Day), Once(-Day, 2 * Day)});
    // The future schedule is still listed first in the new record, but the running one now decides
    // both answers.
    EXPECT_EQ(event->GetActivePeriod(), TimePeriod(Now - Day, Now + Day));
    EXPECT_FALSE(event->GetUpcomingPeriod());
    // And one that switches the event off.
    settings = std::make_shared<EventSettings>();
    // A default record has no schedules, and that is enough to leave the event neither active nor
    // upcoming.
    EXPECT_FALSE(event->GetActivePeriod());
    EXPECT_FALSE(event->GetUpcomingPeriod());
    // Two queries under each of the three records make six look-ups, so a query for one period
    // costs exactly one call.
    EXPECT_EQ(settingsAsked, 6) << "one look-up per query, none kept";
}

TEST_F(EventTest, IsMadeOnlyWithAClockDataAndSettingsProvider) {
    // A provider that yields null is a valid one. The last case fails for another reason: its
    // function is empty and cannot be called.
    const Event::SettingsProvider provider = [] { return static_cast<const IEventSettings*>(nullptr); };
    struct Case {
        const char* name;
        std::shared_ptr<Vellgate::Online::IDateTimeProvider> clock;
        std::shared_ptr<const EventData> data;
        Event::SettingsProvider provider;
    };
    const std::vector<Case> cases = {
        {"dateTimeProvider", nullptr, data, provider},
        {"eventData", clock, nullptr, provider},
        {"settingsProvider", clock, data, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Event event(c.clock, c.data, c.provider);
            ADD_FAILURE() << "made";
        } catch (const Engine::ArgumentNullError& error) {
            // The parameter name tells the three refusals apart; the exception type alone would
            // also fit a check on the wrong argument.
            EXPECT_EQ(error.paramName(), c.name);
        }
    }
}

// Loads real asset files from a temporary folder through a registry filled as the event data needs
// it, so the field names and references are tested and not just the getters.
class EventDataContentTest : public ::testing::Test {
protected:
    // The types are registered before a test makes its database on this registry. The two colours
    // are written here because the assets in both tests refer to files under UI/Colors.
    void SetUp() override {
        Vellgate::Localization::RegisterLocalizationTypes(registry);
        Vellgate::UI::RegisterUITypes(registry);
        Vellgate::LiveOps::RegisterLiveOpsServicesTypes(registry);
        Write("UI/Colors/EventTop.json", R"({"type": "ColorAsset", "fields": {"_value": "#FF8000FF"}})");
        Write("UI/Colors/EventBottom.json", R"({"type": "ColorAsset", "fields": {"_value": "#200040FF"}})");
    }
    // Creates the missing folders and replaces a file that is already there. The stream is a
    // temporary, so the text is flushed and closed before the function returns and a database can
    // read it whole.
    void Write(const std::string& path, const std::string& text) {
        const auto file = folder.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TestSupport::TestTempFolder folder{"vg-event-data"};
    // The databases take this registry by address; as a fixture member it outlives those made
    // inside a test.
    Engine::TypeRegistry registry;
};

TEST_F(EventDataContentTest, TheEventAnswersItsLookFromItsDataAsset) {
    // Asset references and the load path below leave out the ".json" ending that the files on disk
    // carry. The top gradient and the highlight name the same colour file on purpose.
    Write("LiveOps/Events/RunDistance.json", R"({"type": "EventData", "fields": {
        "_id": "runDistance", "_eventIcon": "Icons/Events/RunDistance", "_highscoreIcon": "Icons/Events/Highscore",
        "_title": {"_key": "EventRunDistanceTitle"}, "_description": {"_key": "EventRunDistanceDescription"},
        "_startedReminder": {"_key": "EventRunDistanceStarted"},
        "_headerImage": "Events/Headers/RunDistance", "_cardImage": "Events/Cards/RunDistance",
        "_topGradientColor": {"$asset": "UI/Colors/EventTop"}, "_bottomGradientColor": {"$asset": "UI/Colors/EventBottom"},
        "_headerGradientType": "GeneratedVertical", "_highlightColor": {"$asset": "UI/Colors/EventTop"}}})");
    Engine::AssetDatabase database(folder.path(), &registry);
    const std::shared_ptr<EventData> asset = database.Load<EventData>("LiveOps/Events/RunDistance");
    EXPECT_EQ(asset->highscoreIcon(), "Icons/Events/Highscore");

    // The settings provider yields null, so what the event answers below can come just from the
    // asset.
    const Event event(std::make_shared<SetClock>(), asset, [] { return static_cast<const IEventSettings*>(nullptr); });
    EXPECT_EQ(event.id(), "runDistance");
    EXPECT_EQ(event.titleKey(), "EventRunDistanceTitle");
    EXPECT_EQ(event.descriptionKey(), "EventRunDistanceDescription");
    EXPECT_EQ(event.startedReminderKey(), "EventRunDistanceStarted");
    EXPECT_EQ(event.eventIcon(), "Icons/Events/RunDistance");
    EXPECT_EQ(event.headerImage(), "Events/Headers/RunDistance");
    EXPECT_EQ(event.cardImage(), "Events/Cards/RunDistance");
    // These two stop the test on a colour that did not resolve, since the checks below dereference
    // both.
    ASSERT_NE(event.topGradientColor(), nullptr);
    ASSERT_NE(event.bottomGradientColor(), nullptr);
    // The text is read as red, green, blue and alpha: #FF8000FF is 0xFF, 0x80, 0x00 and full
    // alpha.
    EXPECT_EQ(event.topGradientColor()->value(), Engine::Color(Engine::Color32(0xFF, 0x80, 0x00, 0xFF)));
    EXPECT_EQ(event.bottomGradientColor()->value(), Engine::Color(Engine::Color32(0x20, 0x00, 0x40, 0xFF)));
    // Compares pointers, not colour values: two references to one file must give the same loaded
    // object.
    EXPECT_EQ(event.highlightColor(), event.topGradientColor()) << "one palette colour, one asset";
    EXPECT_EQ(event.headerGradientType(), Gradient3Type::GeneratedVertical);
    // A data asset never says when the event runs.
    EXPECT_FALSE(event.GetActivePeriod());
    EXPECT_FALSE(event.GetUpcomingPeriod());
}

// Each case is one bad field in an otherwise empty asset, so the field named in the error can be
// no other.
TEST_F(EventDataContentTest, ABrokenAssetIsRefusedNamingItsFileAndField) {
    struct Case {
        const char* name;
        const char* fields;
        const char* field;
    };
    // The rows cover an enum name that is not known, a reference to a file that is not there, a
    // value of the wrong shape, and a field that EventData does not have. Schedules belong to the
    // settings record, so an asset that carries them is refused and not quietly ignored.
    const std::vector<Case> cases = {
        {"an unknown gradient layout", R"("_headerGradientType": "Spiral")", "_headerGradientType"},
        {"a colour that does not exist", R"("_highlightColor": {"$asset": "UI/Colors/Missing"})", "_highlightColor"},
        {"a text key given as plain text", R"("_title": 5)", "_title"},
        {"a schedule in the asset", R"("_schedules": [])", "_schedules"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is overwritten for each case, so the file name looked for in the error
        // stays the same.
        Write("LiveOps/Events/Broken.json", std::string(R"({"type": "EventData", "fields": {)") + c.fields + "}}");
        // A new database for each case, so no result depends on what an earlier one has loaded.
        Engine::AssetDatabase database(folder.path(), &registry);
        try {
            (void)database.Load<EventData>("LiveOps/Events/Broken");
            ADD_FAILURE() << "loaded";
        } catch (const std::exception&) {
            // Has to be called inside the handler: std::current_exception() is null once the
            // handler has ended.
            const std::string text = Engine::DescribeException(std::current_exception());
            EXPECT_NE(text.find("LiveOps/Events/Broken"), std::string::npos) << text;
            // Both the file and the field must be in the text, so that whoever edits the content
            // can find the mistake from the message.
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

} // namespace
