/*
 * Drives loggers and watches their two outputs: console entries, which the base fixture records,
 * and the messageLogged event, which LogTest collects. The format cases pin the console text, and
 * the later tests pin how settings, SetLevel and the time of creation decide a logger's level.
 * Loggers made before Log::Initialize are relevelled when it runs, while later ones look their
 * level up as they are created. The level holds back console entries but not events. The final
 * test checks the level names by themselves.
 */
#include "LoggingFixture.h"
#include "core/logging/LogExtensions.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <tuple>

namespace Vellgate::Core::Logging::Testing {
namespace {

using Engine::LogType;

struct Logged {
    LogLevel level;
    std::string tag;
    std::string message;
};

class LogTest : public LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        // The message arrives as a string_view, so it is copied into a string that stays valid
        // after the callback returns.
        _events = Log::messageLogged().Subscribe([this](LogLevel level, const std::string& tag, std::string_view m) {
            _logged.push_back({level, tag, std::string(m)});
        });
    }
    // The handler captures this, so it is unsubscribed while the test object and _logged still
    // exist.
    void TearDown() override {
        _events.Unsubscribe();
        LoggingTest::TearDown();
    }
    std::vector<Logged> _logged;
    Engine::Subscription _events;
};

// ---- format lines ----

struct FormatCase {
    const char* name;
    // Written into the settings asset as includeFrameCount; it reaches the loggers through
    // Initialize.
    bool frameCount;
    const char* tag;
    const char* suffix; // null: none
    int frames;         // frames run before logging
    const char* expected;
};

class LogFormatTest : public LogTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(LogFormatTest, PrintsTagFrameAndMessage) {
    const auto& c = GetParam();
    WriteSettings(std::string(R"({"includeFrameCount": )") + (c.frameCount ? "true" : "false") +
                  R"(, "settings": []})");
    Log::Initialize();
    // Counting starts from a reset clock, so the printed number equals the frames run: 3 frames
    // give @3 and none gives @0.
    Engine::Time::Reset();
    Engine::FrameLoop loop;
    loop.RunFrames(c.frames);
    auto log = c.suffix ? Log::Create(c.tag, c.suffix) : Log::Create(c.tag);
    ClearEntries();

    log->Info("hello world");

    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].message, c.expected);
    EXPECT_EQ(e[0].type, LogType::Log);
}

// Plain also runs 3 frames, so a frame number printed with the flag off would show up.
// FrameCountSuffix pins the order of the parts: tag, suffix, then frame, as in
// StateMachine:Camera@12.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogFormatTest,
    ::testing::Values(FormatCase{"Plain", false, "Shop", nullptr, 3, "[Shop] hello world"},
                      FormatCase{"Suffix", false, "StateMachine", "Camera", 0, "[StateMachine:Camera] hello world"},
                      FormatCase{"FrameCount", true, "Shop", nullptr, 3, "[Shop@3] hello world"},
                      FormatCase{"FrameCountZero", true, "Shop", nullptr, 0, "[Shop@0] hello world"},
                      FormatCase{"FrameCountSuffix", true, "StateMachine", "Camera", 12,
                                 "[StateMachine:Camera@12] hello world"}),
    [](const auto& info) { return info.param.name; });

// No settings are loaded, so the logger stays at Verbose and lets all four calls through. Verbose
// and Info share the console type Log; Warning and Error have their own.
TEST_F(LogTest, SeveritiesMapToConsoleTypes) {
    auto log = Log::Create("Shop");
    log->Verbose("v");
    log->Info("i");
    log->Warning("w");
    log->Error("e");
    auto e = entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(std::make_tuple(e[0].message, e[0].type), std::make_tuple(std::string("[Shop] v"), LogType::Log));
    EXPECT_EQ(std::make_tuple(e[1].message, e[1].type), std::make_tuple(std::string("[Shop] i"), LogType::Log));
    EXPECT_EQ(std::make_tuple(e[2].message, e[2].type), std::make_tuple(std::string("[Shop] w"), LogType::Warning));
    EXPECT_EQ(std::make_tuple(e[3].message, e[3].type), std::make_tuple(std::string("[Shop] e"), LogType::Error));
}

// ---- level resolution ----

struct LevelCase {
    const char* tag;
    const char* suffix;
    LogLevel expected;
};

TEST_F(LogTest, LevelsComeFromTheBareTagAndLaterDuplicatesWin) {
    // Suffixes are ignored in the lookup, so Shop with suffix Left takes Shop's Error. A logger
    // whose whole tag is Shop:Left finds no record and stays at Verbose. Dup is listed first as
    // Info and then as None, and ends at None.
    const LevelCase cases[] = {
        {"Shop", nullptr, LogLevel::Error},
        {"Shop", "Left", LogLevel::Error},
        {"StateMachine", "Camera", LogLevel::Info},
        {"Dup", nullptr, LogLevel::None},
        {"Unknown", nullptr, LogLevel::Verbose},
        {"Shop:Left", nullptr, LogLevel::Verbose}, // the printed form is not an id
    };
    WriteSettings(StandardSettings);
    // Made before Initialize, as static members are: all at Verbose until then.
    std::vector<std::shared_ptr<Log>> early;
    for (const auto& c : cases)
        early.push_back(c.suffix ? Log::Create(c.tag, c.suffix) : Log::Create(c.tag));
    for (const auto& log : early)
        EXPECT_EQ(log->level(), LogLevel::Verbose) << log->tag();

    Log::Initialize();

    // Checks both routes to a level: early loggers were updated by Initialize, late ones look the
    // level up on creation, and the two must agree.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto late = c.suffix ? Log::Create(c.tag, c.suffix) : Log::Create(c.tag);
        EXPECT_EQ(early[i]->level(), c.expected) << early[i]->tag();
        EXPECT_EQ(late->level(), c.expected) << late->tag();
    }
    // Tags come in the order they first appear in the settings, with Dup once. Creating loggers
    // for Unknown or Shop:Left adds nothing to the list.
    EXPECT_EQ(Log::GetTags(), (std::vector<std::string>{"Shop", "StateMachine", "Dup"}));
}

TEST_F(LogTest, LevelGatesTheConsoleButNeverTheEvent) {
    WriteSettings(StandardSettings);
    Log::Initialize();
    auto none = Log::Create("Dup");           // None
    auto state = Log::Create("StateMachine"); // Info

    none->Error("lost");
    state->Verbose("quiet");
    state->Info("said");

    // One of the three calls gets through to the console: a level of None blocks even Error, and
    // Info blocks Verbose. The event still reports all three in call order.
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].message, "[StateMachine] said");
    ASSERT_EQ(_logged.size(), 3u);
    EXPECT_EQ(_logged[0].level, LogLevel::Error);
    EXPECT_EQ(_logged[0].tag, "Dup");
    EXPECT_EQ(_logged[0].message, "lost"); // unformatted
    EXPECT_EQ(_logged[1].level, LogLevel::Verbose);
    EXPECT_EQ(_logged[2].level, LogLevel::Info);
}

TEST_F(LogTest, EventCarriesThePrintedTagAndTheRawMessage) {
    // The frame count is switched on to show that the event's tag carries the suffix but no @
    // part, unlike the console text.
    WriteSettings(R"({"includeFrameCount": true, "settings": []})");
    Log::Initialize();
    auto log = Log::Create("StateMachine", "Camera");
    log->Warning("turn");
    ASSERT_EQ(_logged.size(), 1u);
    EXPECT_EQ(_logged[0].tag, "StateMachine:Camera");
    EXPECT_EQ(_logged[0].message, "turn");
}

TEST_F(LogTest, InitializeWithoutSettingsKeepsLevelsAndFrameCount) {
    WriteSettings(R"({"includeFrameCount": true, "settings": [{"tag": "Shop", "level": "Warning"}]})");
    Log::Initialize();
    auto shop = Log::Create("Shop");
    // No logger named Other exists yet. The level is remembered for the one created below, and it
    // has to survive the second Initialize.
    Log::SetLevel("Other", LogLevel::Error);

    LogDataProvider::ResetForTests(); // no asset database any more: no settings
    Log::Initialize();

    EXPECT_EQ(shop->level(), LogLevel::Warning);
    EXPECT_EQ(Log::Create("Other")->level(), LogLevel::Error);
    EXPECT_TRUE(Log::includeFrameCount());
}

TEST_F(LogTest, MissingAssetFailsInitializeAndChangesNothing) {
    Log::SetLevel("Shop", LogLevel::Error);
    InstallAssets(); // a database, but no Logging/LogData in it
    // Having no database at all is accepted, as the test above shows, but a database without the
    // asset makes Initialize throw. The level set beforehand must still be in the table
    // afterwards.
    EXPECT_THROW(Log::Initialize(), Engine::ArgumentError);
    EXPECT_EQ(Log::Create("Shop")->level(), LogLevel::Error);
}

// For live loggers SetLevel compares the full printed tag: StateMachine:Camera reaches camera and
// not plain, and StateMachine reaches plain and not camera. Initialize differs, since it goes by
// the tag without its suffix.
TEST_F(LogTest, SetLevelMatchesThePrintedTagOnly) {
    auto plain = Log::Create("StateMachine");
    auto camera = Log::Create("StateMachine", "Camera");

    Log::SetLevel("StateMachine:Camera", LogLevel::None);
    EXPECT_EQ(plain->level(), LogLevel::Verbose);
    EXPECT_EQ(camera->level(), LogLevel::None);

    Log::SetLevel("StateMachine", LogLevel::Warning);
    EXPECT_EQ(plain->level(), LogLevel::Warning);
    EXPECT_EQ(camera->level(), LogLevel::None);
    // A new suffixed logger looks its id up in the table.
    EXPECT_EQ(Log::Create("StateMachine", "Other")->level(), LogLevel::Warning);
}

// Dispose cuts a logger off from later level changes but does not silence it. The asset says Error
// and SetLevel says None, yet the level stays at Verbose.
TEST_F(LogTest, DisposedLoggerKeepsItsLevelAndStillLogs) {
    WriteSettings(StandardSettings);
    auto log = Log::Create("Shop");
    log->Dispose();
    log->Dispose(); // twice is fine
    EXPECT_TRUE(log->disposed());

    Log::Initialize();
    Log::SetLevel("Shop", LogLevel::None);
    EXPECT_EQ(log->level(), LogLevel::Verbose);

    // Logged at the lowest level on purpose: had either Error or None taken hold, this line would
    // not reach the console.
    log->Verbose("still here");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0].message, "[Shop] still here");
}

// ---- CanLog ----

TEST_F(LogTest, CanLogFollowsTheConsoleGate) {
    auto warning = Log::Create("W");
    auto none = Log::Create("N");
    Log::SetLevel("W", LogLevel::Warning);
    Log::SetLevel("N", LogLevel::None);
    // The expected values fit a test that the asked level is at least the logger's own. For a
    // Warning logger (2), Error (3) and Warning (2) pass and Info (1) does not; for a None logger
    // (4), Error fails but None itself passes. A null logger gives false.
    struct Case {
        // Borrowed pointer; the shared pointers above keep the loggers alive through the loop.
        const Log* log;
        LogLevel level;
        bool expected;
    } cases[] = {
        {nullptr, LogLevel::Error, false},        {warning.get(), LogLevel::Error, true},
        {warning.get(), LogLevel::Warning, true}, {warning.get(), LogLevel::Info, false},
        {none.get(), LogLevel::Error, false},     {none.get(), LogLevel::None, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogExtensions::CanLog(c.log, c.level), c.expected)
            << (c.log ? c.log->tag() : "null") << " " << LogLevelName(c.level);
    }
    EXPECT_FALSE(LogExtensions::CanLog(std::shared_ptr<Log>(), LogLevel::Error));
}

TEST(LogLevelTest, NamesRoundTrip) {
    // The levels run without a gap from Verbose at 0 to None at 4, so a level added after None
    // needs a higher bound here.
    for (int i = 0; i <= 4; ++i) {
        auto level = static_cast<LogLevel>(i);
        EXPECT_EQ(ParseLogLevel(LogLevelName(level)), level);
    }
    EXPECT_EQ(LogLevelName(LogLevel::Warning), "Warning");
    EXPECT_EQ(LogLevelName(static_cast<LogLevel>(9)), "");
    // Parsing is case-sensitive, and an unknown name gives nullopt instead of an exception.
    EXPECT_EQ(ParseLogLevel("warning"), std::nullopt);
}

} // namespace
} // namespace Vellgate::Core::Logging::Testing
