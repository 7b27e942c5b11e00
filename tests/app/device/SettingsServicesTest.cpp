// The settings list's pages (support, privacy, code help) and any other
// external address (the store's): one that is empty or not absolute
// http(s) is refused with an error and nothing is opened; a valid one goes
// to the URL opener. Codes are allowed exactly when the downloaded
// settings say so.
#include "app/device/SettingsServices.h"

#include "engine/loop/Console.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/UrlOpener.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::App::Device {
namespace {

// Holds settings that a test edits in place: data() returns the public record by reference, so a
// change shows at the next call without a download. The download calls do nothing and return empty
// handles.
class FixedSettings final : public Online::IOnlineSettings<Online::SettingsData> {
public:
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return false; }
    std::optional<Engine::TimeSpan> age() const override { return std::nullopt; }
    bool isExpired() const override { return false; }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const Online::SettingsData& data() const override { return record; }
    Engine::RoutineHandle DownloadIfExpiredAsync() override { return {}; }
    Engine::RoutineHandle DownloadAsync() override { return {}; }
    Engine::RoutineHandle DownloadSetsAsync(Online::OnlineSettingsDownloadSetsCompleteHandler) override { return {}; }

    Online::SettingsData record;

private:
    Engine::Event<> _downloaded;
    Parameters _parameters;
};

TEST(SettingsServicesTest, PagesOpenOnlyForHttpAddressesAndARefusalIsLogged) {
    // Having a scheme is not enough: the ftp and javascript addresses are refused, and the https
    // one opens.
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"", false}, {"ftp://x", false}, {"javascript:x", false}, {"https://ok", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A new journal for each address, so the count below starts at 0. Declared before the
        // services, it is destroyed after the opener that was given it.
        Engine::PlatformJournal journal;
        auto settings = std::make_shared<FixedSettings>();
        // Support, privacy, code help and store all get the same address, so one expected value
        // covers the four ways to open a page.
        settings->record.supportUrls = Online::SupportUrls{c.url, c.url};
        settings->record.promoCodeSettings->promoCodeHelpUrl = c.url;
        SettingsServices::Parts parts;
        parts.onlineSettings = settings;
        parts.urlOpener = std::make_shared<Engine::UrlOpener>(journal);
        SettingsServices services(std::move(parts));
        std::vector<std::string> errors;
        // Declared after the list it fills, the subscription ends first when the pass is over, so
        // the lambda does not write to a list that is gone.
        Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
            [&errors](const std::string& message, const std::string&, Engine::LogType type) {
                // Other log types are left out, so that an unrelated message cannot upset the
                // comparison below.
                if (type == Engine::LogType::Error) errors.push_back(message);
            });
        EXPECT_EQ(services.OpenSupportPage(), c.opened);
        EXPECT_EQ(services.OpenPrivacyPage(), c.opened);
        EXPECT_EQ(services.OpenPromoCodeHelpPage(), c.opened);
        EXPECT_EQ(services.OpenPage("store", c.url), c.opened);
        // A valid address reaches the opener once for each of the four calls above; a refused one
        // must not reach it at all.
        EXPECT_EQ(journal.Count("UrlOpener.OpenUrl"), c.opened ? 4u : 0u) << journal.Describe();
        if (c.opened) {
            EXPECT_TRUE(errors.empty());
        } else {
            // Comparing the whole list also checks that a refusal logs exactly one error, that the
            // errors come in the order of the calls and that each names its page and address.
            EXPECT_EQ(errors, (std::vector<std::string>{
                                  "[Settings] Refused to open support page: '" + std::string(c.url) + "'",
                                  "[Settings] Refused to open privacy page: '" + std::string(c.url) + "'",
                                  "[Settings] Refused to open code help page: '" + std::string(c.url) + "'",
                                  "[Settings] Refused to open store page: '" + std::string(c.url) + "'"}));
        }
    }
}

TEST(SettingsServicesTest, CodesAreAllowedOnlyWhenTheDownloadedSettingsSaySo) {
    auto settings = std::make_shared<FixedSettings>();
    SettingsServices::Parts parts;
    // No URL opener is set, since the one page asked for in this test is refused before anything
    // is opened.
    parts.onlineSettings = settings;
    SettingsServices services(std::move(parts));
    EXPECT_FALSE(services.promoCodesAllowed()) << "the default";
    // The test keeps its pointer to the settings given to the services, so an edit made after
    // construction reaches them.
    settings->record.promoCodeSettings->promoCodesAllowed = true;
    EXPECT_TRUE(services.promoCodesAllowed()) << "read at every call";
    // With the code settings gone there is neither a permission nor a help address to read, and
    // both calls have to answer false.
    settings->record.promoCodeSettings.reset();
    EXPECT_FALSE(services.promoCodesAllowed());
    EXPECT_FALSE(services.OpenPromoCodeHelpPage()) << "no code settings, no address";
    // Parts without a settings object are a valid input too: the answer is false, as for settings
    // that do not allow codes.
    EXPECT_FALSE(SettingsServices(SettingsServices::Parts{}).promoCodesAllowed()) << "no settings at all";
}

} // namespace
} // namespace Vellgate::App::Device
