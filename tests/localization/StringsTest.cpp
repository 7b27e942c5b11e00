/*
 * Follows the Strings service from its choice of a start language through lookups, language
 * changes and unusable tables. Each test sets the fixture's texts, saved code or device locale
 * before it makes the service, because the start language and its table are settled while the
 * service is built. Fallbacks run through all of it: a key without a text reads as the key itself,
 * and a language that is not offered gives way to the default, the first entry.
 */
#include "LocalizationFixture.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"

#include <fstream>

namespace Vellgate::Tests {
namespace {

using Localization::Language;
using Localization::StringIDKey;

class StringsTest : public LocalizationFixture {};

TEST_F(StringsTest, ChoosesTheStartLanguageFromTheSavedCodeElseTheDevice) {
    struct Case {
        const char* name;
        std::vector<Entry> languages;
        std::optional<std::string> saved;
        std::string device;
        std::string expected;
        bool deviceAsked;
    };
    // The match goes from narrow to wide: the exact locale whatever its case, the language without
    // region, an entry with the region among its extra ones, the first entry of that language,
    // then the first entry of all. For "pt-PT" the extra region "pt" does not equal "PT", so
    // "pt-AO" wins by being the first Portuguese. "zz-ZZ-ZZ" does not even reach the entry "zz",
    // and the device is not asked either.
    const std::vector<Case> cases = {
        {"saved de_DE takes the language without region", {{"en"}, {"de"}}, "de_DE", "fr-FR", "de", false},
        {"device pt-PT prefers pt over an extra region", {{"en"}, {"pt-BR", {"PT"}}, {"pt"}}, "", "pt-PT", "pt", true},
        {"device pt-PT without pt takes the extra region",
         {{"en"}, {"pt-BR", {"PT"}}},
         std::nullopt,
         "pt-PT",
         "pt-BR",
         true},
        {"extra regions are compared as written", {{"en"}, {"pt-AO"}, {"pt-BR", {"pt"}}}, "", "pt-PT", "pt-AO", true},
        {"device en-GB takes the first English", {{"de"}, {"en-US"}, {"en-AU"}}, "", "en-GB", "en-US", true},
        {"an exact locale wins", {{"en-US"}, {"en-AU"}}, "en-au", "", "en-AU", false},
        {"a three-part saved code gives the default", {{"de"}, {"en"}, {"zz"}}, "zz-ZZ-ZZ", "en", "de", false},
        {"an unknown language gives the default", {{"de"}, {"en"}}, "", "fr-FR", "de", true},
    };
    for (const Case& c : cases) {
        // Save and device are shared by all cases, so each one sets both and zeroes the counter. A
        // saved code that is empty or absent sends the choice to the device.
        SetSavedLanguage(c.saved);
        device->unfiltered = c.device;
        device->unfilteredAsked = 0;
        auto strings = Make(Data(c.languages));
        // An assertion and not an expectation, because the next line reads through the pointer.
        ASSERT_TRUE(strings->language()) << c.name;
        EXPECT_EQ(strings->language()->locale.combined(), c.expected) << c.name;
        EXPECT_EQ(device->unfilteredAsked > 0, c.deviceAsked) << c.name;
        EXPECT_EQ(strings->cultureInfo().name(), c.expected) << c.name;
    }
}

TEST_F(StringsTest, LooksUpTextsByKey) {
    // Of a key given twice the last text wins. An empty text stays empty, while a null one reads
    // as its key, just like a missing key.
    texts["en"] = R"({"Score": "Score", "Empty": "", "Nothing": null, "Twice": "first", "Twice": "second"})";
    auto strings = Make(Data({{"en"}}));
    EXPECT_EQ(strings->Get("Score"), "Score");
    EXPECT_EQ(strings->Get("Empty"), "");
    EXPECT_EQ(strings->Get("Nothing"), "Nothing");
    EXPECT_EQ(strings->Get("Missing"), "Missing");
    EXPECT_EQ(strings->Get("Twice"), "second");
    // An empty key, a null pointer and a default StringIDKey all ask for nothing and give no
    // value, unlike an unknown key, which comes back as itself.
    EXPECT_EQ(strings->Get(""), std::nullopt);
    EXPECT_EQ(strings->Get(static_cast<const char*>(nullptr)), std::nullopt);
    EXPECT_EQ(strings->Get(StringIDKey()), std::nullopt);
    EXPECT_EQ(strings->Get(StringIDKey("Score")), "Score");
    EXPECT_EQ(strings->GetDefault("Missing"), "Missing");
    EXPECT_EQ(strings->GetDefault(""), std::nullopt);
    // Get returns the key for both of these; only IsMapped tells an entry without text from no
    // entry.
    EXPECT_TRUE(strings->IsMapped("Nothing"));
    EXPECT_FALSE(strings->IsMapped("Missing"));
}

TEST_F(StringsTest, ChangingTheLanguageReplacesTheTextsBeforeTheEventAndOnlyOnAChange) {
    texts["en"] = R"({"Score": "Score"})";
    texts["de"] = R"({"Score": "Punkte"})";
    auto data = Data({{"en"}, {"de"}, {"pt"}});
    auto strings = Make(data);
    ASSERT_EQ(strings->language()->locale.combined(), "en");
    std::vector<std::string> seen;
    // Looks a text up from inside the event, so "de:Punkte" can only be recorded if the table was
    // replaced before the event was raised.
    auto subscription = strings->onLanguageChanged().Subscribe([&](const std::shared_ptr<Language>& language) {
        seen.push_back(language->locale.combined() + ":" + *strings->Get("Score"));
    });

    // Five calls on the language give two events. A foreign object for "de" selects the service's
    // own entry (first event), and setting that entry again does nothing. "fr" is not offered and
    // falls back to English (second event); null also means the default, which is already set.
    strings->setLanguage(std::make_shared<Language>(Localization::Locale::Create("de", ""), nullptr));
    EXPECT_EQ(strings->language(), strings->languages()[1]) << "the service's own language object";
    strings->setLanguage(strings->languages()[1]);
    // GetDefault reads the English table even while German is active.
    EXPECT_EQ(strings->GetDefault("Score"), "Score");
    strings->setLanguage(std::make_shared<Language>(Localization::Locale::Create("fr", ""), nullptr));
    strings->setLanguage(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"de:Punkte", "en:Score"}));
    EXPECT_EQ(strings->language(), strings->defaultLanguage());
}

TEST_F(StringsTest, TheDefaultLanguageIsReadOnce) {
    const auto file = std::filesystem::temp_directory_path() / ("vellgate-strings-en-" + std::to_string(::getpid()));
    std::ofstream(file) << R"({"Score": "Score"})";
    files["Localization/en"] = file;
    texts["de"] = R"({"Score": "Punkte"})";
    auto strings = Make(Data({{"en"}, {"de"}}));
    // The service has read English by now. With the file gone, a second read on the way back from
    // German could not find the text and would log the error checked for below.
    std::filesystem::remove(file);
    strings->setLanguage(strings->languages()[1]);
    strings->setLanguage(strings->languages()[0]);
    EXPECT_EQ(strings->Get("Score"), "Score") << "back to English without reading its (now gone) file";
    EXPECT_FALSE(Logged("Deserialized JSon is null."));
}

TEST_F(StringsTest, AnUnreadableTableReadsAsNothing) {
    // No text, no JSON, an array in place of an object, an object cut off before its end, and a
    // bare null all end the same way: one logged error and a table without keys.
    for (const char* text : {"", "not json", "[1, 2]", R"({"Score": 5)", "null"}) {
        // Without this the line logged by the first text would satisfy the check for all later
        // ones.
        log.lines.clear();
        texts["en"] = text;
        auto strings = Make(Data({{"en"}}));
        EXPECT_TRUE(Logged("Deserialized JSon is null.")) << text;
        EXPECT_EQ(strings->Get("Score"), "Score") << text;
        // Get gives "Score" either as text or as the unmapped key, so this is what shows that
        // nothing was taken from the table.
        EXPECT_FALSE(strings->IsMapped("Score")) << text;
    }
}

TEST_F(StringsTest, WithoutLanguagesEveryKnownKeyIsEmpty) {
    auto strings = Make(Data({}));
    EXPECT_TRUE(Logged("No languages were available! Verify setup!"));
    EXPECT_TRUE(Logged("No language found"));
    // A language object exists even with no entries, but it has no text asset and there is no
    // default language.
    ASSERT_TRUE(strings->language());
    EXPECT_EQ(strings->language()->locale.combined(), "en-US");
    EXPECT_EQ(strings->language()->textAsset, nullptr);
    EXPECT_EQ(strings->defaultLanguage(), nullptr);
    // With no table at all, a key that StringID lists gives an empty text, and a name it does not
    // list comes back as itself. GetDefault makes no such difference and returns the key.
    EXPECT_EQ(strings->Get(Localization::StringID::Score), "");
    EXPECT_EQ(strings->Get("years"), "");
    EXPECT_EQ(strings->Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(strings->GetDefault("Score"), "Score");
}

} // namespace
} // namespace Vellgate::Tests
