// The account client against the local backend's https listener: the
// construction checks, the stored record (sealed, private, cut-off states),
// create and login requests, the expiry arithmetic, the authenticated web
// client's retry on 401 and its host rule, and the error table.

#include "../online/http/BackendFixture.h"
#include "../support/TestTempFolder.h"
#include "engine/base/Errors.h"
#include "engine/platform/VirtualClock.h"
#include "online/AuthSecretBox.h"
#include "online/BackendHosts.h"
#include "online/HalvexAuth.h"
#include "online/HalvexAuthError.h"
#include "online/HalvexAuthException.h"
#include "online/HalvexAuthRequestExtensions.h"
#include "online/HalvexAuthWebClient.h"
#include "online/OnlineTypes.h"
#include "online/http/ContentFormatters.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/JsonContentFormatter.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/SafeFileSystem.h"
#include "persistence/storage/StorageExtensions.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace Vellgate::Online {
namespace {

using Tools::TestBackend::ScriptedAnswer;

// Drives HalvexAuth with real requests to a local https backend while the test controls the time,
// the disk and the key. A test scripts answers by path, builds an account client with Make, runs
// it frame by frame with Authenticate, and then checks the returned pair, the state, the backend's
// request log and the stored file. Storage, key and clock belong to the fixture and not to the
// account client, so a second Make in one test acts as the next start of the game.
class AccountTest : public Http::Testing::BackendTest {
protected:
    void SetUp() override {
        // The base goes first because the lines below already need its backend and client.
        BackendTest::SetUp();
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
        Http::HttpClock::Install(&clock);
        Engine::WebTransportSettings transport = Engine::WebTransportSettings::Current();
        // The local backend's certificate authority has to be known to the transport, or the https
        // requests would fail their certificate check.
        transport.extraCaFile = backend->caFile().string();
        Engine::WebTransportSettings::Set(transport);
        // Answers from the wire are read strictly, while the store below gets a serializer without
        // that flag.
        auto strict = std::make_shared<Persistence::Serialization::Serializer>();
        strict->strict = true;
        auto formatters = std::make_shared<Http::ContentFormatters>();
        formatters->Add(std::make_shared<Http::JsonContentFormatter>(strict));
        client->setContentFormatters(formatters);
        fileSystem = std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string())->WithPrivateFiles();
        storage = std::make_shared<Persistence::Storage::FileStorage>(
            fileSystem, std::make_shared<Persistence::Serialization::Serializer>());
        secrets = std::make_shared<AuthSecretBox>(folder.path() / "key");
    }
    void TearDown() override {
        // The installed clock is a member of this fixture, so it is taken out before the fixture
        // goes away; HttpClock would otherwise keep a dangling pointer.
        Http::HttpClock::Install(nullptr);
        BackendTest::TearDown();
    }
    // Hands over the members as they are at the call, so a test that replaces secrets first gets a
    // client with the other key.
    std::shared_ptr<HalvexAuth> Make() {
        return std::make_shared<HalvexAuth>(Engine::Uri(backend->httpsUrl("/")), storage, client, secrets);
    }
    // An account answer whose server clock leads the device by serverLead.
    static ScriptedAnswer TokenAnswer(Engine::DateTime serverNow, Engine::TimeSpan validFor, const std::string& token) {
        ScriptedAnswer answer;
        answer.contentType = "application/json";
        // The expiry in the body is on the server's clock, and the Date header tells the client
        // what that clock shows. With serverNow 14:00 and validFor one hour, the header says 14:00
        // and the body 15:00.
        answer.headers.emplace_back("Date", *Http::Headers::ConvertValue(serverNow));
        answer.body = R"({"result": {"accessToken": ")" + token +
                      R"(", "halvexId": "id-42", "halvexTag": "Tag42", "expires": ")" +
                      (serverNow + validFor).ToUniversalTime().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'") + R"("}})";
        return answer;
    }
    // Starts the authentication and runs frames until the callback has filled result. The limit of
    // 3600 frames turns an answer that never comes into a failed expectation instead of a hanging
    // test.
    std::pair<bool, std::optional<Error>> Authenticate(HalvexAuth& auth) {
        std::optional<std::pair<bool, std::optional<Error>>> result;
        auth.Authenticate([&](bool success, const std::optional<Error>& error) { result.emplace(success, error); });
        for (int i = 0; i < 3600 && !result; ++i)
            runtime->RunFrame();
        EXPECT_TRUE(result);
        // EXPECT_TRUE does not leave the function, so a missing result still has to give a value:
        // a failure without an error.
        return result.value_or(std::make_pair(false, std::optional<Error>()));
    }
    std::string StoredText() const {
        // A file that is not there gives an empty text and no error, so a check that something is
        // absent from it needs a second check that something else is present.
        std::ifstream in(folder.path() / HalvexAuth::StorageKey, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The expiry checks compare exactly against utcNow, so they rest on this clock standing still
    // between the login and the check.
    Engine::VirtualClock clock{Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    ::TestSupport::TestTempFolder folder{"vg-account"};
    std::shared_ptr<Persistence::Storage::SafeFileSystem> fileSystem;
    std::shared_ptr<Persistence::Storage::FileStorage> storage;
    std::shared_ptr<AuthSecretBox> secrets;
};

TEST_F(AccountTest, OnlyAnHttpsAccountServiceIsAccepted) {
    try {
        // The other three arguments are null as well, yet baseUri must be the one reported: the
        // address is checked before them.
        HalvexAuth(Engine::Uri(backend->httpUrl("/")), nullptr, nullptr, nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "baseUri");
        EXPECT_NE(std::string(e.what()).find("HalvexAuth only allowed when using https."), std::string::npos);
    }
    try {
        HalvexAuth(Engine::Uri(backend->httpsUrl("/")), nullptr, client, secrets);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "storage");
    }
}

TEST_F(AccountTest, ACutOffAuthenticationLoadsAsAnErrorAndAnExpiredTokenAsExpired) {
    PersistentAuthData cutOff;
    // This is the record left behind when the game ends in the middle of a login. No login is
    // running after a restart, so it must not load as Authenticating.
    cutOff.state = HalvexAuthState::Authenticating;
    Persistence::Storage::StorageExtensions::Save(*storage, HalvexAuth::StorageKey, cutOff);
    EXPECT_EQ(Make()->state(), HalvexAuthState::Error);

    PersistentAuthData expired;
    expired.state = HalvexAuthState::Authorized;
    expired.loginToken = secrets->Seal("old");
    // One minute before the device's noon, 11:59. The stored state still says Authorized, so
    // Expired can only come from comparing this time with the clock on load.
    expired.expires = clock.utcNow() - Engine::TimeSpan::FromMinutes(1);
    Persistence::Storage::StorageExtensions::Save(*storage, HalvexAuth::StorageKey, expired);
    auto auth = Make();
    EXPECT_EQ(auth->state(), HalvexAuthState::Expired);
    auth->Invalidate();
    EXPECT_TRUE(Logged("[HalvexAuth] Invalidate called when not Authorized. This has no effect."));
}

// With no temporary code, no stored token and allowAnonymous left alone, there is nothing to log
// in with. The caller gets an error, but the state stays None and does not become Error, since no
// attempt was made.
TEST_F(AccountTest, WithoutAnyLoginNothingIsAskedAndTheStateStays) {
    auto auth = Make();
    const auto [success, error] = Authenticate(*auth);
    EXPECT_FALSE(success);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
    EXPECT_EQ(auth->state(), HalvexAuthState::None);
    EXPECT_TRUE(backend->RequestLog().empty());
}

TEST_F(AccountTest, AnAnonymousAccountIsCreatedWithTheExpiryOnTheDeviceClockAndStoredSealed) {
    // The server's clock runs two hours ahead of the device's.
    backend->Script("/api/v3/user/create", TokenAnswer(clock.utcNow() + Engine::TimeSpan::FromHours(2),
                                                       Engine::TimeSpan::FromSeconds(3600), "tok-SECRET"));
    auto auth = Make();
    auth->allowAnonymous = true;
    const auto [success, error] = Authenticate(*auth);
    ASSERT_TRUE(success) << (error ? error->ToString() : "");
    EXPECT_EQ(auth->state(), HalvexAuthState::Authorized);
    EXPECT_EQ(auth->halvexTag(), std::optional<std::string>("Tag42"));
    // Traced with the numbers: the device shows 12:00, the server 14:00, and the answer expires at
    // 15:00 server time. Taking off the two hours of lead gives 13:00, and a further minute of
    // margin gives 12:59, which is 3540 s from now.
    EXPECT_EQ(auth->data().expires, clock.utcNow() + Engine::TimeSpan::FromSeconds(3540));
    const auto log = backend->RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/api/v3/user/create");
    EXPECT_EQ(log[0].body, "");

    // On disk: neither the token nor the account id in the clear, and the
    // record and its key are the user's alone.
    const std::string stored = StoredText();
    EXPECT_EQ(stored.find("tok-SECRET"), std::string::npos);
    EXPECT_EQ(stored.find("id-42"), std::string::npos);
    // The tag is stored readable. Finding it also proves that the file was written and read,
    // without which the two searches above would pass on an empty text.
    EXPECT_NE(stored.find("Tag42"), std::string::npos);
    for (const auto& file : {folder.path() / HalvexAuth::StorageKey, folder.path() / "key"}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // The mask keeps the permission bits only; 0600 is read and write for the owner and
        // nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
    EXPECT_FALSE(Logged("tok-SECRET"));

    // The next start reads it back; another installation's key reads nothing.
    EXPECT_EQ(Make()->accessToken(), std::optional<std::string>("tok-SECRET"));
    // Only the key changes and the record on disk stays the same. The token can then not be
    // opened, and the client starts as None with a logged error instead of throwing from its
    // constructor.
    secrets = std::make_shared<AuthSecretBox>(folder.path() / "other-key");
    auto stranger = Make();
    EXPECT_EQ(stranger->state(), HalvexAuthState::None);
    EXPECT_FALSE(stranger->accessToken());
    EXPECT_TRUE(Logged("[HalvexAuth] Load error: "));
}

TEST_F(AccountTest, ATemporaryCodeLogsInAndAPastExpiryGivesAYear) {
    backend->Script("/api/v3/user/login", TokenAnswer(clock.utcNow() - Engine::TimeSpan::FromDays(3),
                                                      Engine::TimeSpan::FromSeconds(30), "tok"));
    auto auth = Make();
    auth->allowAnonymous = true;
    // Both ways in are open here; the single login request below shows that the code wins over
    // creating an anonymous account.
    auth->temporaryCode = "TEMP-1";
    ASSERT_TRUE(Authenticate(*auth).first);
    const auto log = backend->RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/api/v3/user/login");
    EXPECT_NE(log[0].body.find("\"temporaryCode\""), std::string::npos);
    // Server said: expiry 30 s after its own now, which is days behind the
    // device; after the corrections it still lies in the past.
    EXPECT_TRUE(Logged("Access token expire time returned by server is in the past. This is an error."));
    // The token lasts 30 s, less than the one-minute margin seen in the test above. Even with the
    // three days fully made up, the expiry would be 11:59:30 against a device time of 12:00:00, so
    // a year from the device's now is used instead.
    EXPECT_EQ(auth->data().expires, clock.utcNow() + Engine::TimeSpan::FromDays(365));
}

TEST_F(AccountTest, AFailedLoginIsAnErrorStateWithTheServiceError) {
    ScriptedAnswer refused;
    refused.status = 400;
    refused.contentType = "application/json";
    // The service's own category and code must reach the caller, not a general error made from the
    // status 400.
    refused.body = R"({"error": {"category": "HalvexAuth", "code": 1007, "message": "bad id"}})";
    backend->Script("/api/v3/user/create", refused);
    auto auth = Make();
    auth->allowAnonymous = true;
    const auto [success, error] = Authenticate(*auth);
    EXPECT_FALSE(success);
    ASSERT_TRUE(error);
    EXPECT_EQ(HalvexAuthErrorExtensions::GetHalvexAuthError(*error), HalvexAuthError::InvalidHalvexId);
    EXPECT_EQ(auth->state(), HalvexAuthState::Error);
    EXPECT_TRUE(Logged("[HalvexAuth] AuthenticateAsync: state: Error, error: HalvexAuth error 1007: bad id"));
}

TEST_F(AccountTest, TheErrorTableKnowsOnlyItsOwnCodes) {
    struct Case {
        std::string category;
        int code;
        HalvexAuthError expected;
    };
    // The second row has the right category with a code the table does not map, and the last a
    // mapped code under a foreign category. Both must give Unknown, so category and code are both
    // looked at.
    for (const Case& c : std::vector<Case>{{"HalvexAuth", 1007, HalvexAuthError::InvalidHalvexId},
                                           {"HalvexAuth", 1002, HalvexAuthError::Unknown},
                                           {"HalvexAuth", 1110, HalvexAuthError::AccessTokenExpired},
                                           {"Http", 1007, HalvexAuthError::Unknown}}) {
        Error error;
        error.category = c.category;
        error.code = c.code;
        EXPECT_EQ(HalvexAuthErrorExtensions::GetHalvexAuthError(error), c.expected) << c.category << c.code;
    }
}

TEST_F(AccountTest, TheAuthenticatedClientRetriesARejectedTokenOnceAndOnlyTalksToItsHosts) {
    backend->Script("/api/v3/user/create", TokenAnswer(clock.utcNow(), Engine::TimeSpan::FromHours(1), "first"));
    backend->Script("/api/v3/user/login", TokenAnswer(clock.utcNow(), Engine::TimeSpan::FromHours(1), "second"));
    ScriptedAnswer rejected;
    rejected.status = 401;
    // This one script answers both requests for /data, so the second token is rejected just like
    // the first.
    backend->Script("/data", rejected);
    auto auth = Make();
    auth->allowAnonymous = true;
    auto authenticated = std::make_shared<HalvexAuthWebClient>(client, auth, BackendHosts({"127.0.0.1"}));

    auto request = Http::WebClientExtensions::CreateGet(*authenticated, Engine::Uri(backend->httpsUrl("/data")));
    // Marks the request as one that needs the account; the client then logs in by itself before
    // sending it, as the request log below shows.
    HalvexAuthRequestExtensions::AuthenticatedWithHalvexAuth(request, "");
    const Engine::RoutineHandle routine = authenticated->FetchResponseAsync(request);
    for (int i = 0; i < 3600 && routine.IsRunning(); ++i)
        runtime->RunFrame();

    std::vector<std::string> paths, authorizations;
    for (const auto& r : backend->RequestLog()) {
        paths.push_back(r.path);
        if (r.path == "/data") authorizations.push_back(r.Header("Authorization"));
    }
    // The whole course in order: create an account, try, log in again after the 401, try once
    // more. The second 401 ends it, so a server that rejects every token cannot cause an endless
    // loop.
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/v3/user/create", "/data", "/api/v3/user/login", "/data"}));
    EXPECT_EQ(authorizations,
              (std::vector<std::string>{"HalvexAuth AccessToken=\"first\"", "HalvexAuth AccessToken=\"second\""}));
    // The token from the second login was rejected too, so it is left marked as unusable.
    EXPECT_EQ(auth->state(), HalvexAuthState::Invalid);

    // An http address: refused before anything is sent.
    ASSERT_TRUE(Authenticate(*auth).first);
    backend->ClearLog();
    // The host is on the client's list and the path is the same as before; what the rule objects
    // to is the plain http address.
    auto plain = Http::WebClientExtensions::CreateGet(*authenticated, Engine::Uri(backend->httpUrl("/data")));
    // Sets the option directly, because the helper throws for this request, as the last line of
    // the test shows. The refusal is thus the client's own.
    plain->SetOption(HalvexAuthRequestExtensions::AuthenticateWithHalvexAuthOption, true);
    try {
        authenticated->FetchResponse(plain);
        FAIL();
    } catch (const HalvexAuthException& e) {
        EXPECT_NE(std::string(e.what()).find("127.0.0.1"), std::string::npos);
    }
    EXPECT_EQ(plain->state(), Http::RequestState::Error);
    EXPECT_TRUE(backend->RequestLog().empty());
    EXPECT_THROW(HalvexAuthRequestExtensions::AuthenticatedWithHalvexAuth(plain, ""), Engine::InvalidOperationError);
}

} // namespace
} // namespace Vellgate::Online
