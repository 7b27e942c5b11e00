// The remote-configuration layer over a scripted base: members replaced on
// a copy, conversions, the stored record, when downloaded is raised, and
// the menu's refresh rule.

#include "../online/http/BackendFixture.h"
#include "../support/TestTempFolder.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/VirtualClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/OnlineSettingsRefresh.h"
#include "online/OnlineTypes.h"
#include "online/RemoteConfigOnlineSettingsOverride.h"
#include "online/SettingsData.h"
#include "online/http/HttpClock.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/SafeFileSystem.h"

#include <limits>

namespace Vellgate::Online {
namespace {

// A base whose download ends at once, taking over a new record when told.
class ScriptedBase final : public IOnlineSettings<SettingsData> {
public:
    // The event is published only from DownloadAsync, so subscribers hear of a download only when
    // it brought a record.
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return downloading; }
    std::optional<Engine::TimeSpan> age() const override { return std::nullopt; }
    bool isExpired() const override { return expired; }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const SettingsData& data() const override { return record; }
    // The expired flag is not looked at here: both download calls count in downloads and both can
    // take over next.
    Engine::RoutineHandle DownloadIfExpiredAsync() override { return DownloadAsync(); }
    Engine::RoutineHandle DownloadAsync() override {
        ++downloads;
        // One download uses up next: it copies the record, empties next and publishes. Later calls
        // only raise the count until a test sets next again, so a download that brings nothing new
        // raises no event.
        if (next) {
            record = *next;
            next.reset();
            _downloaded.Publish();
        }
        return {};
    }
    Engine::RoutineHandle DownloadSetsAsync(OnlineSettingsDownloadSetsCompleteHandler) override { return {}; }

    SettingsData record;
    std::optional<SettingsData> next;
    bool expired = false;
    bool downloading = false;
    int downloads = 0;

private:
    Engine::Event<> _downloaded;
    Parameters _parameters;
};

// Wraps an AppPlatformSdk driven by the fixture's journal, script, executor and clock. It always
// reports itself installed and initialised, which leaves usable as the one switch that turns the
// remote configuration off. Tests reach through the public sdk member to set the values the server
// will hand out.
class ScriptedSdk final : public IRemoteConfigSdk {
public:
    ScriptedSdk(Engine::PlatformJournal& journal, Engine::PlatformScript& script, Engine::IExecutor& executor,
                const Engine::IClock& clock)
        : sdk(journal, script, executor, clock) {}
    bool isInstalled() const override { return true; }
    bool initDone() const override { return true; }
    Engine::PlatformAction InitAsync() override { return Engine::PlatformAction::FromResult(std::monostate{}); }
    bool canUse() const override { return usable; }
    Engine::RemoteConfig& remoteConfig() override { return sdk.remoteConfig(); }
    Engine::AppPlatformSdk sdk;
    bool usable = true;
};

// A storage whose saves fail, as on a full disk.
class FullStorage final : public Persistence::Storage::IStorage {
public:
    // The text matters: the failed-save test looks for it word for word in the logged error.
    void Save(std::string_view, const Engine::TypeInfo&, const void*) override {
        throw Engine::IOError("No space left on device");
    }
    // Nothing is ever found or loaded, so an override over this storage gets no stored record from
    // it.
    void Load(const Engine::TypeInfo&, std::string_view, void*) override {}
    bool ItemExists(std::string_view) override { return false; }
    void Delete(std::string_view) override {}
    bool Revert(std::string_view) override { return false; }
};

// Puts a RemoteConfigOnlineSettingsOverride over a ScriptedBase, a file storage in a temporary
// folder and a ScriptedSdk. Base, storage and SDK belong to the fixture and outlive each override,
// so calling Make a second time in one test acts as a restart of the game over the same stored
// files.
class RemoteConfigOverrideTest : public Http::Testing::BackendTest {
protected:
    using Override = RemoteConfigOnlineSettingsOverride<SettingsData>;

    void SetUp() override {
        BackendTest::SetUp();
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
        // Installs a pointer to a member of this fixture, so TearDown has to take it out again
        // before the clock is destroyed.
        Http::HttpClock::Install(&clock);
        serializer = std::make_shared<Persistence::Serialization::Serializer>();
        auto fileSystem =
            std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string(), std::nullopt, 0);
        storage = std::make_shared<Persistence::Storage::FileStorage>(fileSystem, serializer);
        sdk = std::make_shared<ScriptedSdk>(journal, script, executor, clock);
        base = std::make_shared<ScriptedBase>();
    }
    void TearDown() override {
        Http::HttpClock::Install(nullptr);
        BackendTest::TearDown();
    }

    // Builds an override over the shared base and SDK; without a store of its own it gets the
    // fixture's file storage. The subscription is made before the override is handed out, so no
    // event of a later download is missed. Events of all overrides made in one test add up in the
    // same counter.
    std::unique_ptr<Override> Make(std::shared_ptr<Persistence::Storage::IStorage> store = nullptr) {
        auto made = std::make_unique<Override>(base, store ? store : storage, serializer, sdk);
        _subscriptions.push_back(made->downloaded().Subscribe([this] { ++downloads; }));
        return made;
    }
    // Starts a download and drives it to its end by hand, since neither the executor nor the
    // runtime moves by itself. Each round first runs the executor's pending work and then one
    // frame, in which the routine can pick up the result. After 600 rounds the loop gives up, and
    // a routine still running shows up as a failed check instead of a hang.
    void Download(Override& settings) {
        const Engine::RoutineHandle routine = settings.DownloadAsync();
        // Holds for both outcomes of the start: a routine that is still waiting and one that ended
        // within the call.
        EXPECT_EQ(settings.isDownloading(), routine.IsRunning());
        for (int i = 0; i < 600 && routine.IsRunning(); ++i) {
            executor.RunPending();
            runtime->RunFrame();
        }
        EXPECT_FALSE(settings.isDownloading());
    }

    Engine::VirtualClock clock{Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::ManualExecutor executor;
    ::TestSupport::TestTempFolder folder{"vg-overrides"};
    std::shared_ptr<Persistence::Serialization::Serializer> serializer;
    std::shared_ptr<Persistence::Storage::IStorage> storage;
    std::shared_ptr<ScriptedSdk> sdk;
    std::shared_ptr<ScriptedBase> base;
    // Counts the downloaded events of the overrides. The calls that reach the base are counted
    // apart, in base->downloads.
    int downloads = 0;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(RemoteConfigOverrideTest, WithoutOverridesTheBaseRecordItselfIsServed) {
    auto settings = Make();
    // Compares addresses, not values: with nothing to override, data() must hand out the base's
    // own record, and an equal copy would fail here.
    EXPECT_EQ(&settings->data(), &base->data());
    EXPECT_TRUE(settings->isExpired());
    // With an SDK that cannot be used the routine ends without asking the base either, so both
    // counters stay at 0 and there is still no age.
    sdk->usable = false;
    Download(*settings);
    EXPECT_EQ(base->downloads, 0);
    EXPECT_EQ(downloads, 0);
    EXPECT_FALSE(settings->age());
}

// Each case gives the server's pairs and what the override must then serve, while the base record
// keeps its defaults of 3600 and "none".
TEST_F(RemoteConfigOverrideTest, FetchedValuesReplaceMembersOnACopy) {
    struct Case {
        std::map<std::string, std::string> values;
        float refreshSeconds;
        std::optional<std::string> flavour;
        bool failureLogged;
    };
    // The first row shows that a key finds its member in any letter case. Text is taken both bare
    // and in JSON quotes, and a key without a member is passed over. In the last row "abc" is no
    // number for refreshSeconds, and that one error drops the whole set: flavour stays "none"
    // although its own value was good.
    const std::vector<Case> cases = {
        {{{"RefreshSeconds", "600"}}, 600.0f, "none", false},
        {{{"flavour", "abc"}}, 3600.0f, "abc", false},
        {{{"flavour", "\"quoted\""}, {"noSuchMember", "1"}}, 3600.0f, "quoted", false},
        {{{"refreshSeconds", "abc"}, {"flavour", "abc"}}, 3600.0f, "none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.begin()->first + "=" + c.values.begin()->second);
        messages.clear();
        // All cases share one storage, and a fetch counts only if it is later than the stored one.
        // Without this step the second case would find a record of the same time and rebuild
        // nothing.
        clock.AdvanceSeconds(60);
        sdk->sdk.remoteConfig().SetServerValues(c.values);
        auto settings = Make();
        Download(*settings);
        EXPECT_EQ(settings->data().refreshSeconds, c.refreshSeconds);
        EXPECT_EQ(settings->data().flavour, c.flavour);
        EXPECT_EQ(Logged("There was an error processing overrides, using base settings: "), c.failureLogged);
        // The same base serves every case, so a value written into its record instead of a copy
        // would show here and spoil the cases that follow.
        EXPECT_EQ(base->record.refreshSeconds, 3600.0f);
        EXPECT_EQ(base->record.flavour, std::optional<std::string>("none"));
        EXPECT_TRUE(settings->age());
    }
}

TEST_F(RemoteConfigOverrideTest, TheStoredRecordServesTheNextStartAndAnOlderFetchRaisesNothing) {
    sdk->sdk.remoteConfig().SetServerValues({{"refreshSeconds", "900"}});
    {
        // The block ends the first override before the second is made, so the 900 read below can
        // only come from the storage.
        auto settings = Make();
        Download(*settings);
        EXPECT_EQ(downloads, 1);
    }
    auto restarted = Make();
    // No download has run on this instance: the value and the unexpired state come from the stored
    // record, while age() stays empty because it counts from a download of this instance.
    EXPECT_EQ(restarted->data().refreshSeconds, 900.0f);
    EXPECT_FALSE(restarted->isExpired());
    EXPECT_FALSE(restarted->age());

    // A fetch whose time is not later than the stored one, and no new base
    // record: nothing is rebuilt.
    downloads = 0;
    Download(*restarted);
    EXPECT_EQ(downloads, 0);
    EXPECT_FALSE(restarted->age());

    // A base that takes over a new record is taken over at the routine's end.
    SettingsData newer;
    newer.adSystemMaxRequestBackoffTime = 5.0f;
    // The clock has still not moved, so the fetch alone would again change nothing. The new base
    // record forces the rebuild, and the known pairs are laid over it: 5 comes from the base, 900
    // from the override.
    base->next = newer;
    Download(*restarted);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(restarted->data().adSystemMaxRequestBackoffTime, 5.0f);
    EXPECT_EQ(restarted->data().refreshSeconds, 900.0f);
}

// A failed save costs only the stored copy. The record in memory is still replaced and the event
// still raised, so the running game gets the 700.
TEST_F(RemoteConfigOverrideTest, AFailedSaveIsLoggedAndTheRoutineStillEnds) {
    sdk->sdk.remoteConfig().SetServerValues({{"refreshSeconds", "700"}});
    auto settings = Make(std::make_shared<FullStorage>());
    Download(*settings);
    EXPECT_TRUE(Logged("Error saving override data: No space left on device"));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(settings->data().refreshSeconds, 700.0f);
}

TEST_F(RemoteConfigOverrideTest, FetchFailuresKeepThePreviousPairs) {
    // Makes the next fetch fail with this reason, which the log line must repeat.
    script.Enqueue("RemoteConfig.FetchAsync", "Throttled");
    auto settings = Make();
    Download(*settings);
    EXPECT_TRUE(Logged("Failed to fetch remote config, reason: Throttled"));
    // The base is still asked once after the failed fetch. It has no new record and there are no
    // new pairs, so no event is raised.
    EXPECT_EQ(downloads, 0);
    EXPECT_EQ(base->downloads, 1);
    settings->Dispose();
    // After Dispose the call itself throws, before there is any routine to run.
    EXPECT_THROW(settings->DownloadAsync(), Engine::ObjectDisposedError);
}

TEST_F(RemoteConfigOverrideTest, TheMenuAsksOnlyWhenTheRecordIsOldEnoughAndNoDownloadRuns) {
    struct Case {
        float refreshSeconds;
        std::optional<double> ageSeconds; // none: no download yet
        bool downloading;
        bool asks;
    };
    // The wait is refreshSeconds held between 60 and 86400, and a download is asked for once the
    // age has reached it. So 10 counts as 60: an age of 59 does not ask and 60 does. In the same
    // way 200000 counts as 86400. Without an age the answer is yes, unless a download is already
    // running.
    const std::vector<Case> cases = {
        {3600, std::nullopt, false, true},
        {3600, 3599, false, false},
        {3600, 3600, false, true},
        {10, 59, false, false},
        {10, 60, false, true},
        {200000, 86400, false, true},
        {200000, 86399, false, false},
        {3600, std::nullopt, true, false},
        // A value that is no number counts as 60: a bad record cannot make
        // every showing download.
        {std::numeric_limits<float>::quiet_NaN(), 59, false, false},
        {std::numeric_limits<float>::quiet_NaN(), 60, false, true},
        {std::numeric_limits<float>::infinity(), 59, false, false},
        {-std::numeric_limits<float>::infinity(), 60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.refreshSeconds) + " " + std::to_string(c.ageSeconds.value_or(-1)));
        auto aged = std::make_shared<ScriptedBase>();
        aged->record.refreshSeconds = c.refreshSeconds;
        aged->downloading = c.downloading;
        // Gives the scripted base an age, which it does not have itself, and forwards nearly
        // everything else to it. isExpired is always true here, so the rows that expect no
        // download show that expiry alone does not decide.
        struct AgeView final : IOnlineSettings<SettingsData> {
            std::shared_ptr<ScriptedBase> inner;
            std::optional<double> ageSeconds;
            Engine::EventView<> downloaded() override { return inner->downloaded(); }
            bool isDownloading() const override { return inner->isDownloading(); }
            std::optional<Engine::TimeSpan> age() const override {
                if (!ageSeconds) return std::nullopt;
                return Engine::TimeSpan::FromSeconds(*ageSeconds);
            }
            bool isExpired() const override { return true; }
            Parameters& parameters() override { return inner->parameters(); }
            const Parameters& parameters() const override { return inner->parameters(); }
            const SettingsData& data() const override { return inner->data(); }
            Engine::RoutineHandle DownloadIfExpiredAsync() override { return inner->DownloadAsync(); }
            Engine::RoutineHandle DownloadAsync() override { return inner->DownloadAsync(); }
            Engine::RoutineHandle DownloadSetsAsync(OnlineSettingsDownloadSetsCompleteHandler h) override {
                return inner->DownloadSetsAsync(std::move(h));
            }
        } view;
        view.inner = aged;
        view.ageSeconds = c.ageSeconds;
        EXPECT_EQ(OnlineSettingsRefresh::UpdateOnlineSettingsIfNecessary(view), c.asks);
        // Checks the effect beside the returned answer: a yes must have started exactly one
        // download, and a no none.
        EXPECT_EQ(aged->downloads, c.asks ? 1 : 0);
    }
    // The loop used bases of its own, so the one download counted on this base comes from UseSet,
    // which stores the set's name and then downloads.
    OnlineSettingsRefresh::UseSet(*base, "qa_set");
    EXPECT_EQ(base->parameters().at("set"), "qa_set");
    EXPECT_EQ(base->downloads, 1);
}

} // namespace
} // namespace Vellgate::Online
