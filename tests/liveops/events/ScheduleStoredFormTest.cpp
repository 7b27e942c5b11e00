/*
 * Checks that a schedule survives being written as JSON and in binary form and read back, and that
 * JSON written by hand gives the expected schedule or a proper error. The tests convert through
 * the fixture's serializer, which depends on the schedule's types being in the default type
 * registry, so SetUp fills the registry before any conversion and TearDown empties it. Accepted
 * texts are compared with schedules built by the constructor. Refused texts have to end in a
 * ConversionError, whose inner exception is rethrown to examine the cause.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/Schedule.h"
#include "persistence/serialization/ConversionError.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures: the stored form itself.
namespace Vellgate::LiveOps::Events {
// Googletest finds this by argument-dependent lookup, so it has to stay in Schedule's own
// namespace; moved into the unnamed namespace below, it would no longer be picked up.
void PrintTo(const Schedule& schedule, std::ostream* os) {
    Persistence::Serialization::Serializer json;
    json.indent = false;
    *os << Persistence::Serialization::JsonSerializerExtensions::ToJson(json, schedule);
}
} // namespace Vellgate::LiveOps::Events

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Vellgate::LiveOps::Events::Schedule;
using Vellgate::LiveOps::Events::ScheduleRepeat;
using namespace Vellgate::Persistence::Serialization;

// Minutes and seconds are 0 and the kind is Utc, which is also the kind the reader is expected to
// produce.
DateTime Utc(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc);
}

class ScheduleStoredFormTest : public testing::Test {
protected:
    // The default registry is shared by the whole process. It is reset first so that registrations
    // from other tests cannot influence this one, then given the schedule's types, without which
    // nothing below could be converted.
    void SetUp() override {
        Engine::TypeRegistry::ResetDefaultForTests();
        Schedule::RegisterTypes(Engine::TypeRegistry::Default());
        json.indent = false;
        json.strict = true;
    }
    // Leaves no registrations behind for tests that run later in the same process.
    void TearDown() override { Engine::TypeRegistry::ResetDefaultForTests(); }

    template <class T>
    T FromJson(std::string_view text) {
        return JsonSerializerExtensions::FromJson<T>(json, text);
    }

    Serializer json;
};

TEST_F(ScheduleStoredFormTest, WritesTheStoredKeysInOrderAndReadsThemBack) {
    const Schedule full(Utc(2022, 6, 9), Utc(2023, 1, 1, 12), ScheduleRepeat::Hours, 4, TimeSpan::FromHours(4));
    const std::string text = JsonSerializerExtensions::ToJson(json, full);
    // Compared as text because key order and number formats are part of the stored form: seven
    // fractional digits for dates, the repeat by its name, and four hours as 04:00:00.
    EXPECT_EQ(text, "{\"start\":\"2022-06-09T00:00:00.0000000Z\",\"end\":\"2023-01-01T12:00:00.0000000Z\","
                    "\"repeat\":\"Hours\",\"repeatInterval\":4,\"duration\":\"04:00:00\"}");
    EXPECT_EQ(FromJson<Schedule>(text), full);

    // Absent optionals are left out and come back absent.
    const Schedule open(Utc(2022, 6, 9));
    // Only end and duration are optional. The repeat and its interval are written even at their
    // defaults, None and 0.
    EXPECT_EQ(JsonSerializerExtensions::ToJson(json, open),
              "{\"start\":\"2022-06-09T00:00:00.0000000Z\",\"repeat\":\"None\",\"repeatInterval\":0}");
    EXPECT_EQ(FromJson<Schedule>(JsonSerializerExtensions::ToJson(json, open)), open);

    // The binary form the save files use.
    Serializer bson;
    Engine::MemoryStream stream;
    SerializerExtensions::WriteObject(bson, full, stream);
    // Writing leaves the position behind the last byte, so without rewinding the read would start
    // where the data ends.
    stream.setPosition(0);
    EXPECT_EQ(SerializerExtensions::ReadObject<Schedule>(bson, stream), full);
}

TEST_F(ScheduleStoredFormTest, ReadsRemoteConfigurationForms) {
    struct Case {
        const char* name;
        const char* json;
        Schedule expected;
    };
    const DateTime start = Utc(2022, 6, 9);
    // A date without an offset counts as UTC, and one with an offset is converted: 02:00 at +02:00
    // is midnight UTC. A duration may lead with days, so 2.12:00:00 is 2 * 24 + 12 = 60 hours. An
    // explicit null means the same as a missing key.
    const std::vector<Case> cases = {
        {"only start: the constructor's defaults", R"({"start": "2022-06-09T00:00:00"})", Schedule(start)},
        {"empty object: the default schedule", "{}", Schedule()},
        {"offset converted to UTC", R"({"start": "2022-06-09T02:00:00+02:00"})", Schedule(start)},
        {"repeat by name ignoring case", R"({"start": "2022-06-09", "repeat": "months", "repeatInterval": 1})",
         Schedule(start, std::nullopt, ScheduleRepeat::Months, 1)},
        {"repeat by number", R"({"start": "2022-06-09", "repeat": 3, "repeatInterval": 4, "duration": "04:00:00"})",
         Schedule(start, std::nullopt, ScheduleRepeat::Hours, 4, TimeSpan::FromHours(4))},
        {"duration with days",
         R"({"start": "2022-06-09", "repeat": "Days", "repeatInterval": 7, "duration": "2.12:00:00"})",
         Schedule(start, std::nullopt, ScheduleRepeat::Days, 7, TimeSpan::FromHours(60))},
        {"null end and duration", R"({"start": "2022-06-09", "end": null, "duration": null})", Schedule(start)},
        {"end equal to start", R"({"start": "2022-06-09", "end": "2022-06-09T00:00:00Z"})", Schedule(start, start)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule read = FromJson<Schedule>(c.json);
        EXPECT_EQ(read, c.expected);
        // The kind is checked by itself, so a date with the right clock time but the wrong kind is
        // reported as such.
        EXPECT_EQ(read.start().kind(), c.expected.start().kind());
    }
}

TEST_F(ScheduleStoredFormTest, ReadsAListOfSchedulesAndChoosesFromIt) {
    const auto list = FromJson<std::vector<Schedule>>(
        R"([{"start": "2023-01-01", "repeat": "Months", "repeatInterval": 1, "duration": "7.00:00:00"},
            {"start": "2023-03-25", "repeat": "Months", "repeatInterval": 1, "duration": "10.00:00:00"}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], Schedule(Utc(2023, 3, 25), std::nullopt, ScheduleRepeat::Months, 1, TimeSpan::FromDays(10)));
    // The second schedule's March period lasts 10 days, from 25 March to 4 April. On 2 April it is
    // still running, so it is the answer and not the one starting on 25 April.
    const auto period = list[1].GetCurrentOrNextPeriod(Utc(2023, 4, 2));
    ASSERT_TRUE(period.has_value());
    EXPECT_EQ(period->start(), Utc(2023, 3, 25));
}

// A broken schedule in downloaded data is reported, with the constructor's
// error as the cause; nothing is half-built.
TEST_F(ScheduleStoredFormTest, InvalidValuesAreConversionErrorsNamingTheCause) {
    struct Case {
        const char* name;
        const char* json;
        const char* paramName;           // null: not an argument error
        const char* causeText = nullptr; // null: not checked
    };
    // The first three texts are well formed but carry values that are refused, so an ArgumentError
    // is expected as the cause. The last three cannot be turned into a value at all, and for them
    // the ConversionError is enough.
    const std::vector<Case> cases = {
        {"end before start", R"({"start": "2022-06-09", "end": "2022-06-08"})", "end"},
        {"negative duration", R"({"start": "2022-06-09", "duration": "-01:00:00"})", "duration"},
        {"undefined repeat number", R"({"start": "2022-06-09", "repeat": 7})", "", "Enum value not defined"},
        {"unknown repeat name", R"({"start": "2022-06-09", "repeat": "Weeks"})", nullptr},
        {"malformed date", R"({"start": "yesterday"})", nullptr},
        {"malformed duration", R"({"start": "2022-06-09", "duration": "four hours"})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)FromJson<Schedule>(c.json);
            // Reached only when the read succeeds. ADD_FAILURE records the failure without
            // throwing, so the loop goes on to the next case.
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            if (c.paramName == nullptr) continue;
            try {
                // The cause is held as an exception pointer, and rethrowing it is how its type and
                // parameter name become visible. Cases without an expected cause have already left
                // through the continue above.
                std::rethrow_exception(e.inner());
            } catch (const Engine::ArgumentError& inner) {
                EXPECT_EQ(inner.paramName(), c.paramName);
                if (c.causeText != nullptr) {
                    EXPECT_STREQ(inner.what(), c.causeText);
                }
            } catch (...) {
                ADD_FAILURE() << "cause is not an ArgumentError: " << e.message();
            }
        }
    }
}

} // namespace
