// The backend client: its checks of the client information, the headers
// that reach the wire, the client information of the game, and the error
// record's text.

#include "../online/http/BackendFixture.h"
#include "../support/TestTempFolder.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "engine/base/Errors.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/CorvaneClientInfo.h"
#include "online/Error.h"
#include "online/HalvexHeader.h"
#include "online/HalvexWebClient.h"
#include "online/IHalvexClientInfo.h"
#include "online/InstallationInfo.h"
#include "online/OnlineTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/SafeFileSystem.h"

#include <fstream>

namespace Vellgate::Online {
namespace {

// Supplies client information that passes every check as it stands, so a test changes just the
// field it is about. HalvexWebClient checks this information in its constructor and turns it into
// headers when a request is fetched, and the tests look at both ends: the error thrown, and the
// headers the local backend received. CorvaneClientInfo, the game's own implementation, is tested
// for falling back to values that pass those same checks. The id of the installation and the text
// of an error record are tested apart, without a backend.
struct Info final : IHalvexClientInfo {
    std::string id = "corvane";
    std::string locale = "en-US";
    Engine::TimeSpan offset;
    std::optional<std::string> model = "Phone";
    std::optional<std::string> platform = "android";
    std::optional<std::string> os = "android";
    std::string appId() const override { return id; }
    // TryParse gives an optional that is dereferenced unchecked, so the text has to be a version
    // that parses.
    Version appVersion() const override { return *Version::TryParse("1.2.3"); }
    std::optional<std::string> platformId() const override { return platform; }
    std::optional<std::string> deviceModel() const override { return model; }
    std::optional<std::string> osId() const override { return os; }
    Version osVersion() const override { return *Version::TryParse("14.0"); }
    std::string deviceLocale() const override { return locale; }
    Engine::TimeSpan deviceUtcOffset() const override { return offset; }
};

// Both calls give the same text, so the tests do not tell which of the two CorvaneClientInfo asks.
struct Locale final : Core::App::IDeviceLocaleProvider {
    std::string locale;
    std::string GetLocale() override { return locale; }
    std::string GetUnfilteredLocale() override { return locale; }
};

class BackendClientTest : public Http::Testing::BackendTest {};

TEST_F(BackendClientTest, TheClientInformationIsCheckedWhenTheClientIsMade) {
    struct Case {
        std::string appId, locale;
        Engine::TimeSpan offset;
        std::string error; // empty: accepted
    };
    using Engine::TimeSpan;
    // Each refused row breaks one rule. The offset limits are inclusive: -12:00 and 14:00 pass,
    // while half an hour beyond either end, 14:30 or -12:30, is refused. An underscore and a digit
    // are fine in an appId, and three-letter parts are fine in a locale.
    const std::vector<Case> cases = {
        {"Corvane", "en-US", {}, "appId must be lowercase alphanumeric."},
        {"corvane_2", "en-US", {}, ""},
        {"corvane", "", {}, "deviceLocale must not be null or empty."},
        {"corvane", "en", {}, "Invalid deviceLocale format: en."},
        {"corvane", "eng-GBR", {}, ""},
        {"corvane", "en-US", TimeSpan::FromMinutes(14 * 60 + 30), "deviceUtcOffset must be between -12:00 and 14:00"},
        {"corvane", "en-US", TimeSpan::FromMinutes(-(12 * 60 + 30)),
         "deviceUtcOffset must be between -12:00 and 14:00"},
        {"corvane", "en-US", TimeSpan::FromHours(-12), ""},
        {"corvane", "en-US", TimeSpan::FromHours(14), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId + " " + c.locale + " " + c.offset.ToString());
        auto info = std::make_shared<Info>();
        info->id = c.appId;
        info->locale = c.locale;
        info->offset = c.offset;
        try {
            HalvexWebClient made(client, info, ".example.test");
            // Reached only when nothing was thrown, so a row that expects an error fails here.
            EXPECT_EQ(c.error, "");
        } catch (const Engine::ArgumentError& error) {
            // Compares just the beginning of the message, as the error may add more text after it.
            // For an accepted row this compares two empty texts and passes, which is why the last
            // check in this block is needed to report an unexpected throw.
            EXPECT_EQ(std::string(error.what()).substr(0, c.error.size()), c.error);
            EXPECT_EQ(error.paramName(), "clientInfo");
            EXPECT_NE(c.error, "");
        }
    }
    EXPECT_THROW(HalvexWebClient(client, nullptr, ".example.test"), Engine::ArgumentNullError);
}

TEST_F(BackendClientTest, EveryRequestCarriesTheClientHeaders) {
    backend->Script("/h", Tools::TestBackend::ScriptedAnswer{});
    auto info = std::make_shared<Info>();
    info->locale = "EN-us";
    info->model = "Model \"7\" X";
    auto backendClient = std::make_shared<HalvexWebClient>(client, info, ".vellgate.example");
    // Nothing but blanks counts as no device id: the header must stay away even though the request
    // asks for it below.
    backendClient->setDeviceId("   ");
    auto request = Http::WebClientExtensions::CreateGet(*backendClient, Engine::Uri(backend->httpUrl("/h")));
    request->SetOption(HalvexHeader::SendHalvexDeviceIdOption, true);
    backendClient->FetchResponse(request);

    // Changed only after the first fetch, so the first request still carries the platform and the
    // system.
    info->platform.reset();
    info->os.reset();
    auto bare = std::make_shared<HalvexWebClient>(client, info, ".vellgate.example");
    bare->tags() = {"b", "a"};
    bare->FetchResponse(Http::WebClientExtensions::CreateGet(*bare, Engine::Uri(backend->httpUrl("/h"))));

    const auto log = backend->RequestLog();
    // An assertion and not an expectation, because the lines below index both entries.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Header("Halvex-App-Identifier"), "corvane");
    EXPECT_EQ(log[0].Header("Halvex-App-Version"), "1.2.3");
    // The locale is split at the hyphen and each part keeps its case: EN-us gives EN and us.
    EXPECT_EQ(log[0].Header("Halvex-Device-Language"), "EN");
    EXPECT_EQ(log[0].Header("Halvex-Device-Country"), "us");
    EXPECT_EQ(log[0].Header("Halvex-Platform-Identifier"), "android");
    EXPECT_EQ(log[0].Header("Halvex-Os-Identifier"), "android");
    EXPECT_EQ(log[0].Header("Halvex-Os-Version"), "14.0");
    // The value is sent in quotes, and the quotes inside the model are dropped so that they cannot
    // end it early.
    EXPECT_EQ(log[0].Header("Halvex-Device-Model"), "\"Model 7 X\"");
    const std::string time = log[0].Header("Halvex-Device-Time");
    // 27 characters are two quotes around 25, which fits a date of 10, the T, a time of 8 and an
    // offset of 6. With the opening quote at 0 and the date at 1 to 10, the T stands at 11.
    ASSERT_EQ(time.size(), 27u) << time;
    EXPECT_EQ(time.front(), '"');
    EXPECT_EQ(time[11], 'T');
    EXPECT_FALSE(log[0].HasHeader("Halvex-Device-Id"));
    EXPECT_FALSE(log[0].HasHeader("Halvex-Tags"));
    // 127.0.0.1 is outside the backend domain: said, and stamped anyway.
    EXPECT_TRUE(Logged("[HalvexBackend] HalvexWebClient used with 127.0.0.1"));

    EXPECT_FALSE(log[1].HasHeader("Halvex-Platform-Identifier"));
    EXPECT_FALSE(log[1].HasHeader("Halvex-Os-Identifier"));
    // The information still gives 14.0, but a version without a system to belong to is not sent.
    EXPECT_FALSE(log[1].HasHeader("Halvex-Os-Version"));
    // The tags were given as b, a and arrive sorted.
    EXPECT_EQ(log[1].Header("Halvex-Tags"), "a,b");
}

TEST_F(BackendClientTest, TheGamesClientInformationAlwaysPassesTheChecks) {
    Engine::DeviceInfo device;
    device.deviceModel = "Desk";
    device.operatingSystem = "Linux";
    device.operatingSystemVersion = "6.1.0-13-amd64";
    struct Case {
        std::string version, locale, sentVersion, sentLocale, logged;
    };
    // A value that does not parse is replaced as a whole: 1.2.3b becomes 0.0 and not 1.2.3, and de
    // becomes en-US and not de with some country added.
    const std::vector<Case> cases = {
        {"1.2.3", "de-AT", "1.2.3", "de-AT", ""},
        {"1.2.3b", "de-AT", "0.0", "de-AT", "Could not parse application version: 1.2.3b"},
        {"2.0", "de", "2.0", "en-US", "Device Locale 'de' is invalid! Using en-US as default."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + " " + c.locale);
        // Drops the previous row's lines, so that Logged can only find what this row wrote.
        messages.clear();
        Locale locale;
        locale.locale = c.locale;
        auto info = std::make_shared<CorvaneClientInfo>(locale, device, c.version);
        EXPECT_EQ(info->appVersion().ToString(), c.sentVersion);
        EXPECT_EQ(info->deviceLocale(), c.sentLocale);
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged));
        }
        EXPECT_NO_THROW(HalvexWebClient(client, info, ".example.test"));
    }
    Locale locale;
    locale.locale = "en-GB";
    device.operatingSystemVersion = "no numbers";
    EXPECT_EQ(CorvaneClientInfo(locale, device, "1.0").osVersion().ToString(), "0.0");
    device.operatingSystem = "Linux 6.1";
    // The version text still holds no number, so 6.1 can only come from the name of the system.
    EXPECT_EQ(CorvaneClientInfo(locale, device, "1.0").osVersion().ToString(), "6.1");
}

TEST(InstallationInfoTest, MakesItsIdOnceAndKeepsItAcrossStarts) {
    RegisterOnlineTypes(Engine::TypeRegistry::Default());
    ::TestSupport::TestTempFolder folder("vg-installation");
    auto fileSystem = std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string(), std::nullopt, 0);
    auto storage = std::make_shared<Persistence::Storage::FileStorage>(
        fileSystem, std::make_shared<Persistence::Serialization::Serializer>());
    const std::string first = InstallationInfo(storage, "-device").id();
    ASSERT_EQ(first.size(), 32u + 7u);
    // The first character that is not a lowercase hex digit is the hyphen of the suffix, so the 32
    // before it are all hex.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), 32u);
    EXPECT_EQ(first.substr(32), "-device");
    // A new object on the same storage gives the same id, so it was read back and not made again.
    EXPECT_EQ(InstallationInfo(storage, "-device").id(), first);
    // An unreadable record is replaced.
    { std::ofstream(folder.path() / InstallationInfo::StorageKey) << "broken"; }
    // The stream above closes at the end of its statement, so the broken text is on disk before
    // this read. The suffix is empty here, which leaves the 32 digits alone.
    const std::string renewed = InstallationInfo(storage, "").id();
    EXPECT_EQ(renewed.size(), 32u);
    // Only the digits are compared; with the suffix left on, the two would differ even if the id
    // were the same.
    EXPECT_NE(renewed, first.substr(0, 32));
    EXPECT_THROW(InstallationInfo(nullptr, ""), Engine::ArgumentNullError);
}

TEST(BackendError, PrintsCategoryCodeMessageAndException) {
    // The exception is left empty at first: its brackets appear only once there is a text to put
    // in them.
    Error error{"Http", 404, "Not Found", std::nullopt, std::nullopt};
    EXPECT_EQ(error.ToString(), "Http error 404: Not Found");
    error.exception = "x";
    EXPECT_EQ(error.ToString(), "Http error 404: Not Found (x)");
}

} // namespace
} // namespace Vellgate::Online
