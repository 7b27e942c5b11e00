// The settings download against the local backend: taking over answers,
// the digest check, expiry, failures that keep the record, the cache files
// and the addresses asked.

#include "online/OnlineSettings.h"

#include "../online/http/BackendFixture.h"
#include "../support/TestTempFolder.h"
#include "engine/base/Errors.h"
#include "engine/platform/VirtualClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/OnlineTypes.h"
#include "online/SettingsData.h"
#include "online/http/ContentFormatters.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/JsonContentFormatter.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/SafeFileSystem.h"

#include <filesystem>
#include <fstream>

namespace Vellgate::Online {
namespace {

using Tools::TestBackend::ScriptedAnswer;
using Settings = OnlineSettings<SettingsData>;

// Each test talks to a local backend through the inherited client, with time taken from a virtual
// clock and the cache in a temporary folder. Make builds the settings, Serve sets the next answer,
// and Download runs frames until the routine is over; downloads counts how often a new record was
// taken over.
class OnlineSettingsTest : public Http::Testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
        // The save game registers it in the game.
        Engine::TypeRegistry::Default().Register<OnlineSettingsSetInfo>();
        // Ages and expiry follow this clock, so a test moves them by advancing it and need not
        // wait.
        Http::HttpClock::Install(&clock);
        serializer = std::make_shared<Persistence::Serialization::Serializer>();
        // The game's formatters, which read the envelopes of failures and sets.
        auto strict = std::make_shared<Persistence::Serialization::Serializer>();
        // The strict serializer is only for the client's formatter. The settings object gets the
        // other one, with its default options.
        strict->strict = true;
        auto formatters = std::make_shared<Http::ContentFormatters>();
        formatters->Add(std::make_shared<Http::JsonContentFormatter>(strict));
        client->setContentFormatters(formatters);
        fileSystem = std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string(), std::nullopt, 0);
    }
    void TearDown() override {
        // The installed clock is a member of this fixture and would be left dangling once the test
        // object is destroyed.
        Http::HttpClock::Install(nullptr);
        BackendTest::TearDown();
    }

    // A second call builds a new object over the same folder, which is how the tests play a
    // restart of the game. All objects add to the same downloads count.
    std::unique_ptr<Settings> Make(const std::string& basePath = "/") {
        auto settings =
            std::make_unique<Settings>(Engine::Uri(backend->httpUrl(basePath)), client, serializer, fileSystem);
        _subscriptions.push_back(settings->downloaded().Subscribe([this] { ++downloads; }));
        return settings;
    }
    // The answer stays in place for later requests to the same path, so downloading twice after
    // one call gives the same body twice. Expires, when sent, is one hour after the clock's time
    // at this call.
    void Serve(const std::string& body, bool expires = true, int status = 200,
               const std::string& path = "/api/v2/settings") {
        ScriptedAnswer answer;
        answer.status = status;
        answer.body = body;
        answer.contentType = "application/json";
        if (expires)
            answer.headers.emplace_back("Expires",
                                        *Http::Headers::ConvertValue(clock.utcNow() + Engine::TimeSpan::FromHours(1)));
        backend->Script(path, answer);
    }
    void Download(Settings& settings) {
        const Engine::RoutineHandle routine = settings.DownloadAsync();
        // True from the call's return until the routine ends (an exchange
        // refused at once ends it inside the call).
        EXPECT_EQ(settings.isDownloading(), routine.IsRunning());
        // The limit of 3600 frames turns a routine that never ends into a failed check below
        // instead of a test that hangs.
        for (int i = 0; i < 3600 && routine.IsRunning(); ++i)
            runtime->RunFrame();
        EXPECT_FALSE(settings.isDownloading());
    }

    Engine::VirtualClock clock{Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    ::TestSupport::TestTempFolder folder{"vg-onlinesettings"};
    std::shared_ptr<Persistence::Serialization::Serializer> serializer;
    std::shared_ptr<Persistence::Storage::SafeFileSystem> fileSystem;
    int downloads = 0;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(OnlineSettingsTest, ANewAnswerIsTakenOverOnceAndTheSameBodyOnlyRenewsTheAge) {
    auto settings = Make();
    // With an empty cache folder there is no record to have an age, and it counts as expired.
    EXPECT_TRUE(settings->isExpired());
    EXPECT_FALSE(settings->age());
    settings->parameters()["b"] = "2";
    settings->parameters()["a"] = "x y";
    Serve(R"({"result": {"refreshSeconds": 120, "flavour": "test"}})");
    Download(*settings);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(settings->data().refreshSeconds, 120.0f);
    EXPECT_FALSE(settings->isExpired());
    ASSERT_EQ(backend->RequestLog().size(), 1u);
    // The parameters were set b first, but the query has them sorted by name, and the space is
    // written as %20.
    EXPECT_EQ(backend->RequestLog()[0].query, "?a=x%20y&b=2");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "onlinesettings"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "onlinesettings.meta"));

    clock.AdvanceSeconds(30);
    Download(*settings);
    // The body was the same, so the handler did not run again. The age tells that the request was
    // made: without it the age would be at least the 30 seconds just added.
    EXPECT_EQ(downloads, 1);
    ASSERT_TRUE(settings->age());
    EXPECT_LT(settings->age()->totalSeconds(), 1.0);

    // A parameter changes the request: expired until it is set back.
    settings->parameters()["c"] = "1";
    EXPECT_TRUE(settings->isExpired());
    settings->parameters().erase("c");
    EXPECT_FALSE(settings->isExpired());

    // The next start begins on the cached record.
    auto restarted = Make();
    // The record comes back from the files, but its age does not: a restarted object has none
    // until it downloads again.
    EXPECT_EQ(restarted->data().refreshSeconds, 120.0f);
    EXPECT_FALSE(restarted->age());
}

TEST_F(OnlineSettingsTest, AnAnswerWithoutExpiresIsKeptButExpiredAtOnce) {
    auto settings = Make();
    Serve(R"({"result": {"refreshSeconds": 90}})", false);
    Download(*settings);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(settings->data().refreshSeconds, 90.0f);
    // The record's own refreshSeconds of 90 does not stand in for the missing header.
    EXPECT_TRUE(settings->isExpired());
}

TEST_F(OnlineSettingsTest, FailedDownloadsAreLoggedAndKeepTheRecordAndItsAge) {
    auto settings = Make();
    Serve(R"({"result": {"refreshSeconds": 120}})");
    Download(*settings);
    ASSERT_EQ(downloads, 1);
    // The 100 seconds give the record an age that a failed download must not set back, as the loop
    // checks.
    clock.AdvanceSeconds(100);

    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string logged;
    };
    // The first two rows fail by status, with and without an error envelope; the error's category,
    // code and message make up the logged line. The other three come with status 200 and fail on
    // the body alone.
    const std::vector<Case> cases = {
        {"envelope error", R"({"error": {"category": "Settings", "code": 17, "message": "Down for upkeep"}})", 503,
         "[OnlineSettings] Download: Request failed: Settings error 17 - Down for upkeep"},
        {"plain failure", "gone", 503, "[OnlineSettings] Download: Request failed: "},
        {"not an envelope", "{\"result\": {\"refreshSeconds\": ", 200,
         "[OnlineSettings] Download: Downloaded data could not be parsed."},
        {"no result", R"({"error": null})", 200, "[OnlineSettings] Download: Downloaded data could not be parsed."},
        {"empty", "", 200, "[OnlineSettings] Download: Empty response."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows expect the same text, so a message left from the earlier one could make the
        // later one pass.
        messages.clear();
        // Every failure carries an Expires header as well, so the header by itself must not renew
        // the record.
        Serve(c.body, true, c.status);
        Download(*settings);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(downloads, 1);
        EXPECT_EQ(settings->data().refreshSeconds, 120.0f);
        ASSERT_TRUE(settings->age());
        EXPECT_GE(settings->age()->totalSeconds(), 100.0);
    }
    // The old record is still the cached one.
    EXPECT_EQ(Make()->data().refreshSeconds, 120.0f);
}

TEST_F(OnlineSettingsTest, AMetaFileWithoutTheSettingsFileGivesTheDefaults) {
    {
        auto settings = Make();
        Serve(R"({"result": {"refreshSeconds": 120}})");
        Download(*settings);
    }
    // The meta file stays behind. If it were believed alone, the restarted settings could claim an
    // answer whose record is gone.
    std::filesystem::remove(folder.path() / "onlinesettings");
    messages.clear();
    auto restarted = Make();
    // 3600 is the built-in value, so the 120 from the deleted file is not in use.
    EXPECT_EQ(restarted->data().refreshSeconds, 3600.0f);
    EXPECT_TRUE(restarted->isExpired());
    // A missing file counts as an ordinary start and logs no loading error, unlike the damaged one
    // below.
    EXPECT_FALSE(Logged("Error loading"));

    // A damaged settings file is said and gives the defaults too.
    { std::ofstream(folder.path() / "onlinesettings") << "{\"result\": [1,"; }
    // The stream above was a temporary and closed at the end of its statement, so the cut-off text
    // is on disk before this object loads it.
    EXPECT_EQ(Make()->data().refreshSeconds, 3600.0f);
    EXPECT_TRUE(Logged("[OnlineSettings] Load: Error loading cached onlinesettings: "));
}

TEST_F(OnlineSettingsTest, TheSettingsPathIsBelowTheBaseAndTheSetsPathReplacesIt) {
    auto settings = Make("/x/");
    Serve(R"({"result": {}})", true, 200, "/x/api/v2/settings");
    Download(*settings);
    EXPECT_EQ(downloads, 1);

    Serve(R"({"result": [{"id": "s1", "name": "One", "description": "d", "date": "2030-01-01T00:00:00Z"}]})", true, 200,
          "/api/v2/settingsinfo");
    std::optional<std::vector<OnlineSettingsSetInfo>> sets;
    // Starts with a text so that a handler that is never called fails the check below; success has
    // to clear it to nullopt.
    std::optional<std::string> failure = "not called";
    const Engine::RoutineHandle routine = settings->DownloadSetsAsync([&](auto s, auto e) {
        sets = std::move(s);
        failure = std::move(e);
    });
    for (int i = 0; i < 3600 && routine.IsRunning(); ++i)
        runtime->RunFrame();
    // The message is only built when the check fails, so the dereference does not run on an empty
    // optional.
    EXPECT_FALSE(failure) << *failure;
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->size(), 1u);
    EXPECT_EQ((*sets)[0].id(), "s1");

    const auto log = backend->RequestLog();
    ASSERT_EQ(log.size(), 2u);
    // With the base /x/ the settings path is added below it, while the sets path starts again from
    // the root of the host and loses the /x.
    EXPECT_EQ(log[0].path, "/x/api/v2/settings");
    EXPECT_EQ(log[1].path, "/api/v2/settingsinfo");

    try {
        // The refusal comes out of the call itself, before any routine is handed back that would
        // have to be run.
        settings->DownloadSetsAsync(nullptr);
        FAIL() << "a null handler was accepted";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.paramName(), "completeHandler");
    }
}

// Needs neither backend nor fixture: the constructor has to refuse before anything is requested.
TEST(OnlineSettingsConstruction, NamesWhatIsMissing) {
    auto serializer = std::make_shared<Persistence::Serialization::Serializer>();
    auto client = std::make_shared<Http::WebClient>();
    const Engine::Uri base("https://settings.example.test/");
    struct Case {
        std::optional<Engine::Uri> base;
        std::shared_ptr<Http::IWebClient> client;
        std::shared_ptr<Persistence::Serialization::ISerializer> serializer;
        const char* name;
    };
    // Each row leaves out one argument and keeps the other two, so the name in the error can only
    // come from the one that is missing.
    for (const Case& c : std::vector<Case>{{std::nullopt, client, serializer, "baseUri"},
                                           {base, nullptr, serializer, "webClient"},
                                           {base, client, nullptr, "serializer"}}) {
        try {
            // The last argument, the file system, is null in every row, and the error must still
            // name the row's own missing argument.
            Settings(c.base, c.client, c.serializer, nullptr);
            ADD_FAILURE() << c.name << " was not required";
        } catch (const Engine::ArgumentNullError& error) {
            EXPECT_EQ(error.paramName(), c.name);
        }
    }
}

} // namespace
} // namespace Vellgate::Online
