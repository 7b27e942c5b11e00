// The disk cache under the caching client, judged by what reaches the
// local backend: freshness from "Expires" alone, validators and 304s,
// "Vary", failed exchanges, pruning, and that no credential is cached.

#include "online/http/WebCache.h"

#include "../../support/TestTempFolder.h"
#include "BackendFixture.h"
#include "engine/platform/VirtualClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/OnlineTypes.h"
#include "online/http/CacheMetaData.h"
#include "online/http/CacheWebClient.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/IHeaders.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace Vellgate::Online::Http::Testing {
namespace {

using Tools::TestBackend::ScriptedAnswer;

// Puts a cache in a temporary folder between the test and the real client, and uses a clock that
// moves only when told to. Tests can then compare three things: the response, the backend's log
// and the files on disk.
class WebCacheTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Must be in place before anything is fetched, since ages and freshness are judged by this
        // clock.
        HttpClock::Install(&clock);
        Online::RegisterOnlineTypes(Engine::TypeRegistry::Default());
        serializer = std::make_shared<Persistence::Serialization::Serializer>();
        serializer->serializerFormat = Persistence::Serialization::SerializerFormat::Json;
        fileSystem = std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string(), std::nullopt, 0);
        cacheFolder = folder.path() / "webcache";
        // The file system view and the plain path have to name the same folder: the cache works in
        // it, and the tests look into it directly.
        cache = std::make_shared<WebCache>(fileSystem->Subdirectory("webcache"), serializer, cacheFolder);
        caching = std::make_shared<CacheWebClient>(client, cache);
    }
    void TearDown() override {
        // The clock is a member of this fixture, so the pointer to it is withdrawn before the
        // fixture is destroyed.
        HttpClock::Install(nullptr);
        BackendTest::TearDown();
    }

    // Uses the same conversion as the header class, so dates compare as equal text. The format
    // holds whole seconds only.
    static std::string Rfc1123(Engine::DateTime time) { return *Headers::ConvertValue(time); }
    ScriptedAnswer Answer(std::string body, std::vector<std::pair<std::string, std::string>> headers) {
        ScriptedAnswer answer;
        answer.body = std::move(body);
        answer.headers = std::move(headers);
        return answer;
    }
    // Created from the caching client, while the address points at the real backend.
    std::shared_ptr<IRequest> CachedGet(const std::string& path) {
        return WebClientExtensions::CreateGet(*caching, Engine::Uri(backend->httpUrl(path)));
    }
    // Runs frames until the caching routine itself has ended (the request
    // finishes a frame before the entry is written).
    void Fetch(const std::shared_ptr<IRequest>& request) {
        const Engine::RoutineHandle routine = caching->FetchResponseAsync(request);
        // Allows 3600 frames, then gives up.
        for (int i = 0; i < 60 * 60 && routine.IsRunning(); ++i)
            runtime->RunFrame();
        ASSERT_TRUE(request->isFinished());
    }
    // The name is derived from the full address, so two paths have separate entries. The metadata
    // file has the same name plus a suffix.
    std::filesystem::path BodyFile(const std::string& path) const {
        return cacheFolder / WebCache::EntryName(backend->httpUrl(path));
    }
    std::filesystem::path MetaFile(const std::string& path) const {
        return cacheFolder / (WebCache::EntryName(backend->httpUrl(path)) + WebCache::MetaDataSuffix);
    }
    // Stores an entry for path with a fresh "Expires" and a given age.
    void Store(const std::string& path, Engine::TimeSpan age, bool withExpires) {
        // The ETag is what gets the entry stored when no "Expires" is sent.
        std::vector<std::pair<std::string, std::string>> headers = {{"ETag", "\"v1\""}};
        // Computed before the clock is turned back, so the date lies 60 days after the caller's
        // present and not after the pretended time of storing.
        if (withExpires) headers.emplace_back("Expires", Rfc1123(clock.utcNow() + Engine::TimeSpan::FromDays(60)));
        backend->Script(path, Answer("stored", headers));
        const Engine::DateTime now = clock.utcNow();
        // The entry is written as if it were the given age ago, then the clock returns to the
        // present. The backend keeps this scripted answer, and the request stays in its log, so
        // tests script and clear again where that matters.
        clock.setUtcNow(now - age);
        Fetch(CachedGet(path));
        clock.setUtcNow(now);
    }

    Engine::VirtualClock clock{Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    ::TestSupport::TestTempFolder folder{"vg-webcache"};
    std::filesystem::path cacheFolder;
    std::shared_ptr<Persistence::Serialization::Serializer> serializer;
    std::shared_ptr<Persistence::Storage::SafeFileSystem> fileSystem;
    std::shared_ptr<WebCache> cache;
    std::shared_ptr<CacheWebClient> caching;
};

TEST_F(WebCacheTest, AFreshEntryIsServedFromDiskWithoutTraffic) {
    // "Expires" alone, one hour ahead, makes the entry fresh. There is no validator, so the second
    // request could not be answered by asking for a 304.
    backend->Script("/fresh", Answer("body", {{"Expires", Rfc1123(clock.utcNow() + Engine::TimeSpan::FromHours(1))}}));
    auto first = CachedGet("/fresh");
    Fetch(first);
    ASSERT_TRUE(first->isSuccessful()) << first->statusMessage();
    EXPECT_FALSE(first->response()->isFromCache());

    auto second = CachedGet("/fresh");
    Fetch(second);
    // Still the one exchange made by the first request.
    EXPECT_EQ(backend->RequestLog().size(), 1u);
    ASSERT_TRUE(second->isSuccessful());
    EXPECT_TRUE(second->response()->isFromCache());
    // Status and message are restored from the entry, so a cached answer looks like the original
    // apart from its flag.
    EXPECT_EQ(second->response()->status(), 200);
    EXPECT_EQ(second->response()->message(), "OK");
    EXPECT_EQ(Body(*second), "body");

    // The synchronous fetch serves it the same way.
    auto third = CachedGet("/fresh");
    caching->FetchResponse(third);
    EXPECT_TRUE(third->response()->isFromCache());
    EXPECT_EQ(backend->RequestLog().size(), 1u);
}

TEST_F(WebCacheTest, RequestsTheCacheMustNotSeeNeitherReadNorWriteIt) {
    const std::string expires = Rfc1123(clock.utcNow() + Engine::TimeSpan::FromHours(1));
    struct Case {
        const char* name;
        // Takes the path and builds a new request each time, because every case is fetched twice.
        std::function<std::shared_ptr<IRequest>(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"POST",
         [&](const std::string& p) {
             return WebClientExtensions::CreatePost(*caching, Engine::Uri(backend->httpUrl(p)));
         }},
        {"DisableCache",
         [&](const std::string& p) {
             auto r = CachedGet(p);
             r->SetOption(Option::DisableCache, true);
             return r;
         }},
        {"Authorization",
         [&](const std::string& p) {
             auto r = CachedGet(p);
             r->headers().Set("Authorization", "Bearer secret");
             return r;
         }},
        {"Cookie",
         [&](const std::string& p) {
             auto r = CachedGet(p);
             r->headers().Set("Cookie", "session=secret");
             return r;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/untouched-") + c.name;
        // This answer could be stored on either ground, a future "Expires" or an ETag, so only the
        // request itself can be the reason when nothing is kept.
        backend->Script(path, Answer("x", {{"Expires", expires}, {"ETag", "\"e\""}}));
        backend->ClearLog();
        Fetch(c.make(path));
        Fetch(c.make(path));
        // Two exchanges for two fetches show that nothing was read from the cache, and the missing
        // files show that nothing was written to it.
        EXPECT_EQ(backend->RequestLog().size(), 2u);
        EXPECT_FALSE(std::filesystem::exists(BodyFile(path)));
        EXPECT_FALSE(std::filesystem::exists(MetaFile(path)));
    }
}

TEST_F(WebCacheTest, AnAnswerWithOnlyMaxAgeIsNotStoredAndDeletesTheOlderEntry) {
    // The older entry has an ETag but no "Expires", so it is not fresh and the next request goes
    // to the backend.
    Store("/maxage", Engine::TimeSpan::FromHours(1), false);
    ASSERT_TRUE(std::filesystem::exists(BodyFile("/maxage")));
    // The answer has neither "Expires" nor a validator, and max-age does not count as freshness.
    // It is passed on to the caller but not stored, and the entry it replaces goes too.
    backend->Script("/maxage", Answer("new", {{"Cache-Control", "max-age=3600"}}));
    auto request = CachedGet("/maxage");
    Fetch(request);
    EXPECT_EQ(Body(*request), "new");
    EXPECT_FALSE(std::filesystem::exists(BodyFile("/maxage")));
    EXPECT_FALSE(std::filesystem::exists(MetaFile("/maxage")));
}

TEST_F(WebCacheTest, AStaleEntryIsRevalidatedAndA304ServesTheStoredBodyWithTheNewExpires) {
    // Without "Expires" the entry has to be checked before it can be served.
    Store("/etag", Engine::TimeSpan::FromHours(1), false);
    const std::string expires = Rfc1123(clock.utcNow() + Engine::TimeSpan::FromHours(2));
    ScriptedAnswer notModified = Answer("", {{"Expires", expires}, {"ETag", "\"v1\""}});
    notModified.status = 304;
    backend->Script("/etag", notModified);
    // Drops the exchange that Store made, so the log holds only the check.
    backend->ClearLog();

    auto request = CachedGet("/etag");
    Fetch(request);
    ASSERT_EQ(backend->RequestLog().size(), 1u);
    // The stored ETag goes back to the server, which is what allows it to answer 304 without a
    // body.
    EXPECT_EQ(backend->RequestLog()[0].Header("If-None-Match"), "\"v1\"");
    ASSERT_TRUE(request->isSuccessful()) << request->statusMessage();
    // The caller sees the stored 200 and the stored body. The 304 stays between the cache and the
    // server.
    EXPECT_EQ(request->response()->status(), 200);
    EXPECT_TRUE(request->response()->isFromCache());
    EXPECT_EQ(Body(*request), "stored");
    // Headers from the 304 replace those of the entry, which is what makes it fresh again.
    EXPECT_EQ(request->response()->headers().Get("Expires"), expires);

    // Now fresh by the 304's "Expires": served without asking.
    Fetch(CachedGet("/etag"));
    EXPECT_EQ(backend->RequestLog().size(), 1u);
}

TEST_F(WebCacheTest, VaryDecidesWhetherAnEntryFitsTheRequest) {
    const std::string expires = Rfc1123(clock.utcNow() + Engine::TimeSpan::FromHours(1));
    struct Case {
        const char* vary;
        const char* storedLanguage;
        const char* askedLanguage;
        bool served;
    };
    // A star fits no request, not even an identical one. Otherwise each named header must have the
    // same value as when the entry was stored, and a header missing from both requests, such as
    // X-Other, counts as equal.
    const std::vector<Case> cases = {
        {"*", "en", "en", false},
        {"Accept-Language", "en", "de", false},
        {"Accept-Language", "en", "en", true},
        {"Accept-Language, X-Other", "en", "en", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vary) + " " + c.askedLanguage);
        // Each case has its own path, so no entry from an earlier one can be found.
        const std::string path = "/vary" + std::to_string(n++);
        backend->Script(path, Answer("v", {{"Expires", expires}, {"Vary", c.vary}}));
        auto first = CachedGet(path);
        first->headers().Set("Accept-Language", c.storedLanguage);
        Fetch(first);
        backend->ClearLog();
        auto second = CachedGet(path);
        second->headers().Set("Accept-Language", c.askedLanguage);
        Fetch(second);
        EXPECT_EQ(second->response()->isFromCache(), c.served);
        // A served entry causes no traffic, and one that does not fit causes exactly one exchange.
        EXPECT_EQ(backend->RequestLog().size(), c.served ? 0u : 1u);
    }
}

TEST_F(WebCacheTest, AFailedExchangeDropsAStaleEntryUnlessTheCacheMayStandIn) {
    for (const bool useCacheOnError : {false, true}) {
        SCOPED_TRACE(useCacheOnError ? "UseCacheOnError" : "plain");
        const std::string path = useCacheOnError ? "/fail-kept" : "/fail-dropped";
        // The entry needs checking again, so the fetch has to contact the server and meets the
        // fault.
        Store(path, Engine::TimeSpan::FromHours(1), false);
        ScriptedAnswer broken;
        broken.body = std::string(100, 'x');
        // The connection closes partway through the 100 bytes, so the exchange fails although an
        // answer had begun.
        broken.fault = Tools::TestBackend::Fault::CloseMidBody;
        backend->Script(path, broken);
        // Cleared so that the log check below can match only a message from this fetch.
        messages.clear();

        auto request = CachedGet(path);
        request->SetOption(Option::UseCacheOnError, useCacheOnError);
        Fetch(request);
        if (useCacheOnError) {
            EXPECT_TRUE(Logged("No response, using (invalid) cached version"));
            // The request ends as Done and successful with the stored body, yet keeps the
            // exception of the failed exchange. Code that wants to know whether the server was
            // reached has to look at the exception, not at the state.
            ASSERT_TRUE(request->isSuccessful());
            EXPECT_EQ(request->state(), RequestState::Done);
            EXPECT_TRUE(request->response()->isFromCache());
            EXPECT_EQ(Body(*request), "stored");
            EXPECT_NE(request->exception(), nullptr);
            EXPECT_TRUE(std::filesystem::exists(BodyFile(path)));
        } else {
            EXPECT_FALSE(request->isSuccessful());
            // Without the option the caller gets the failure, and both files of the stale entry
            // are deleted, so a later request cannot use them.
            EXPECT_FALSE(std::filesystem::exists(BodyFile(path)));
            EXPECT_FALSE(std::filesystem::exists(MetaFile(path)));
        }
    }
}

TEST_F(WebCacheTest, PruningRemovesEntriesOlderThanTheLimitAndExpiredOnes) {
    // The limit used below is 2419200 seconds, or 28 days of 86400 seconds. The ages 29 and 27
    // days lie on either side of it.
    Store("/old29", Engine::TimeSpan::FromDays(29), false);
    Store("/old27", Engine::TimeSpan::FromDays(27), false);
    Store("/expired", Engine::TimeSpan::FromHours(1), true);
    // The "Expires" of /expired lies 60 days after its storing: move past it.
    clock.setUtcNow(clock.utcNow() + Engine::TimeSpan::FromDays(61));
    // Stored one hour before the advanced present, so this entry is still young when the second
    // pruning runs. It has no "Expires" and so cannot have expired.
    Store("/recent", Engine::TimeSpan::FromHours(1), false);
    // Back to the first date, because the ages of 29 and 27 days hold only there.
    clock.setUtcNow(clock.utcNow() - Engine::TimeSpan::FromDays(61));
    // A body without metadata is never touched by pruning.
    std::filesystem::create_directories(cacheFolder);
    { std::ofstream(cacheFolder / "ORPHAN") << "x"; }

    // Prunes by age alone, and removes the metadata and the body together.
    cache->Clear(ClearCacheFlags::Old, 2419200.0);
    EXPECT_FALSE(std::filesystem::exists(MetaFile("/old29")));
    EXPECT_FALSE(std::filesystem::exists(BodyFile("/old29")));
    EXPECT_TRUE(std::filesystem::exists(MetaFile("/old27")));
    EXPECT_TRUE(std::filesystem::exists(cacheFolder / "ORPHAN"));

    // At 61 days the 60-day "Expires" of /expired has passed, so this pass removes it by that
    // date.
    clock.setUtcNow(clock.utcNow() + Engine::TimeSpan::FromDays(61));
    cache->Clear(ClearCacheFlags::Expired, 2419200.0);
    EXPECT_FALSE(std::filesystem::exists(MetaFile("/expired")));
    EXPECT_TRUE(std::filesystem::exists(MetaFile("/recent")));
}

TEST_F(WebCacheTest, ABodyWithoutMetadataIsNeverServed) {
    const std::string expires = Rfc1123(clock.utcNow() + Engine::TimeSpan::FromHours(1));
    backend->Script("/orphan", Answer("fresh", {{"Expires", expires}}));
    Fetch(CachedGet("/orphan"));
    // The body stays on disk and its "Expires" would still be fresh, so only the missing metadata
    // can stop it from being served.
    std::filesystem::remove(MetaFile("/orphan"));
    messages.clear();
    backend->ClearLog();
    auto request = CachedGet("/orphan");
    Fetch(request);
    EXPECT_TRUE(Logged("Could not load cache metadata: "));
    // The unreadable entry costs a log message and a normal exchange. The request itself does not
    // fail.
    EXPECT_EQ(backend->RequestLog().size(), 1u);
    EXPECT_FALSE(request->response()->isFromCache());
}

TEST_F(WebCacheTest, EntriesKeepNoCredentialAndArePrivateToTheUser) {
    // An ETag alone is enough for an answer to be stored.
    backend->Script("/private", Answer("p", {{"ETag", "\"p\""}}));
    auto request = CachedGet("/private");
    // An ordinary request header that should turn up in the metadata, as proof that request
    // headers are recorded at all.
    request->headers().Set("X-Kept", "yes");
    Fetch(request);
    ASSERT_TRUE(std::filesystem::exists(MetaFile("/private")));
    CacheMetaData metadata;
    // Reads the file with the serializer that the cache was given, so the format matches.
    fileSystem->Subdirectory("webcache")
        ->File(WebCache::EntryName(backend->httpUrl("/private")) + WebCache::MetaDataSuffix)
        ->Load([&](Engine::Stream& s) {
            metadata = Persistence::Serialization::SerializerExtensions::ReadObject<CacheMetaData>(*serializer, s);
        });
    EXPECT_EQ(metadata.requestHeaders.count("X-Kept"), 1u);
    for (const auto& path : {BodyFile("/private"), MetaFile("/private")}) {
        // The word struct is needed because the system function has the same name as the type.
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask drops the bits for the file type. What remains is 0600: the owner may read and
        // write, and nobody else has access.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
    struct stat folderInfo {};
    ASSERT_EQ(::stat(cacheFolder.c_str(), &folderInfo), 0);
    // The folder needs the execute bit for its owner to be entered, hence 0700 instead of 0600.
    EXPECT_EQ(folderInfo.st_mode & 0777, 0700u);
}

} // namespace
} // namespace Vellgate::Online::Http::Testing
