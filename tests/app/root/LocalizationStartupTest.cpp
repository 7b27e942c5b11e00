// The text service through the real composition root: loading installs the
// current language's unit and distance texts, and does so again on every
// language change; the device locale comes from the process environment.

#include "SourceTree.h"
#include "StartupHarness.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "localization/IStrings.h"
#include "localization/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Core::Util::MiscExtensions;
using Core::Util::NumberExtensions;

// Sets the locale variables for a test and puts them back afterwards.
class LocaleEnvironment {
public:
    // Saves the three variables, clears them and sets only LANG. The clearing matters because
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value from the developer's machine
    // would otherwise decide the locale.
    explicit LocaleEnvironment(const char* lang) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // Copied into a string because the pointer from getenv may not outlive later changes
            // to the environment. An unset variable is kept as nullopt, distinct from one set to
            // empty text.
            _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", lang, 1);
    }
    ~LocaleEnvironment() {
        // Saved values pair with Names by index, so both loops must walk the same array in the
        // same order.
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (_saved[i]) ::setenv(Names[i], _saved[i]->c_str(), 1);
            else ::unsetenv(Names[i]);
        }
    }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> _saved;
};

// Joins the installed texts in the order seconds, minutes, hours, days, weeks, then the meter
// format, so one comparison covers all six.
std::string Units() {
    return MiscExtensions::secondsString() + MiscExtensions::minutesString() + MiscExtensions::hoursString() +
           MiscExtensions::daysString() + MiscExtensions::weeksString() + " " + NumberExtensions::meterFormat();
}

// These texts are static and outlive a single game. Overwriting them with "?" shows that the start
// installed the expected ones and that they were not left from an earlier test.
void SetPlaceholders() {
    for (auto* set :
         {&MiscExtensions::setSecondsString, &MiscExtensions::setMinutesString, &MiscExtensions::setHoursString,
          &MiscExtensions::setDaysString, &MiscExtensions::setWeeksString}) {
        set("?");
    }
    NumberExtensions::setMeterFormat("?");
}

TEST(LocalizationStartup, AGermanDeviceWithOnlyEnglishShippedStartsInEnglish) {
    // Declared before the harness, so the locale is set when the game starts and is restored only
    // after the game is destroyed.
    LocaleEnvironment environment("de_DE.UTF-8");
    StartupHarness game("localization-english");
    SetPlaceholders();
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    EXPECT_EQ(Service::Get<Core::App::IDeviceLocaleProvider>()->GetUnfilteredLocale(), "de-DE");
    auto strings = Service::Get<Localization::IStrings>();
    ASSERT_TRUE(strings->language());
    EXPECT_EQ(strings->language()->locale.combined(), "en");
    EXPECT_EQ(Units(), "smhdw {0}m");
    EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(250), "250m");
}

TEST(LocalizationStartup, ALanguageChangeInstallsTheNewTexts) {
    LocaleEnvironment environment("en_US.UTF-8");
    StartupHarness game("localization-change");
    // The shipped content plus a German table.
    const auto content = game.dataFolder / "content";
    // The test works on a copy in its data folder, so adding a language leaves the source tree
    // untouched.
    std::filesystem::copy(TestSupport::ContentRoot(), content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "Localization/de.json")
        << R"({"ShorthandDays": "T", "ShorthandWeeks": "W", "ShorthandMinutes": "Min", "ShorthandHours": "Std",
               "ShorthandSeconds": "Sek", "HighscoreLengthFormat": "{0} Meter", "StartRunButton": "Los"})";
    const auto dataFile = content / "Localization/Data/LocalizationData.json";
    std::ifstream in(dataFile);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened again for writing below.
    in.close();
    const std::string german = R"(}, {"nativeName": "Deutsch", "textAsset": "Localization/de", "isEnabled": true,
        "language": "de", "region": "", "extraRegions": []})";
    // Finds the last closing brace before the last bracket, the end of the final language entry.
    // The replacement starts with that brace again, so [{a}] becomes [{a}, {b}] and stays valid
    // JSON.
    const auto close = data.rfind('}', data.rfind(']'));
    ASSERT_NE(close, std::string::npos);
    data.replace(close, 1, german);
    std::ofstream(dataFile) << data;
    game.contentRoot = content;

    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto strings = Service::Get<Localization::IStrings>();
    ASSERT_EQ(strings->languages().size(), 2u);
    EXPECT_EQ(strings->language()->locale.combined(), "en");
    EXPECT_EQ(Units(), "smhdw {0}m");

    // German was appended last, so it is index 1 and English index 0.
    strings->setLanguage(strings->languages()[1]);
    EXPECT_EQ(Units(), "SekMinStdTW {0} Meter");
    EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(250), "250 Meter");
    strings->setLanguage(strings->languages()[0]);
    EXPECT_EQ(Units(), "smhdw {0}m");
}

} // namespace
} // namespace Vellgate::Tests
