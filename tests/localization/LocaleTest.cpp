/*
 * Checks how locale codes are parsed and compared, where native names come from, which language
 * entries are usable and which culture names are accepted. The plain Locale and CultureInfo cases
 * need no fixture. The NativeNames cases load language data first, because a Locale made without a
 * name of its own takes it from the loaded asset.
 */
#include "LocalizationFixture.h"
#include "engine/platform/CultureInfo.h"

#include <functional>

namespace Vellgate::Tests {
namespace {

using Localization::Locale;
using Localization::LocaleType;

TEST(Locale, ParsesCodes) {
    struct Case {
        const char* input;
        std::optional<std::string> combined;
        // Rows that leave the type out expect a language alone, which also suits "en-", whose
        // empty region is dropped.
        LocaleType type = LocaleType::Language;
    };
    const Case cases[] = {
        {"en_us", "en-US", LocaleType::LanguageAndRegion},
        {"EN", "en"},
        {"en-", "en"},
        {"pt-br", "pt-BR", LocaleType::LanguageAndRegion},
        {"", std::nullopt},
        {"-US", std::nullopt},
        {"zz-ZZ-ZZ", std::nullopt},
        {"de_DE.UTF-8", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto locale = Locale::Parse(c.input);
        // Declared anew for each row, so a result from the row before cannot pass for this one.
        // Parse and TryParse must agree on every input.
        std::optional<Locale> tried;
        EXPECT_EQ(Locale::TryParse(std::string(c.input), tried), c.combined.has_value()) << c.input;
        // This has to stop the test, because the lines below dereference both results.
        ASSERT_EQ(locale.has_value(), c.combined.has_value()) << c.input;
        if (!locale) continue;
        EXPECT_EQ(locale->combined(), *c.combined) << c.input;
        EXPECT_EQ(locale->localeType(), c.type) << c.input;
        EXPECT_EQ(tried->combined(), *c.combined);
    }
    std::optional<Locale> none;
    EXPECT_FALSE(Locale::TryParse(std::nullopt, none));
}

// Only language and region count. The additional region "PT" and the name do not make a locale
// different, while leaving out the region does.
TEST(Locale, EqualityAndHashIgnoreExtraRegionsAndNames) {
    const Locale ptBr = Locale::Create("pt", "BR");
    const Locale ptBrServingPt = Locale::Create("pt", "BR", {"PT"}, "Português");
    const Locale pt = Locale::Create("pt", std::nullopt);
    EXPECT_EQ(ptBr, ptBrServingPt);
    EXPECT_TRUE(ptBr.Equals(&ptBrServingPt));
    EXPECT_FALSE(ptBr.Equals(nullptr));
    EXPECT_FALSE(pt == ptBr);
    // Case is evened out, and an empty region means the same as none.
    EXPECT_EQ(pt, Locale::Create("PT", ""));
    EXPECT_EQ(ptBr.GetHashCode(), ptBrServingPt.GetHashCode());
    const std::hash<std::string> hash;
    // Equal locales must hash alike, so the hash uses the same two parts: the language's hash
    // times 397, XORed with the region's. A locale without a region uses the hash of the empty
    // string there.
    EXPECT_EQ(ptBr.GetHashCode(), (hash("pt") * 397) ^ hash("BR"));
    EXPECT_EQ(std::hash<Locale>()(pt), (hash("pt") * 397) ^ hash(""));
}

TEST(Locale, AnUnexpectedTypeIsInvalidWithAnEmptyCode) {
    LogCapture log;
    const Locale odd = Locale::WithTypeForTests(Locale::Create("de", "AT"), static_cast<LocaleType>(7));
    EXPECT_FALSE(odd.IsValid());
    EXPECT_EQ(odd.GetLanguageCode(), "");
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // logged.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().message, "Unhandled localeType: 7");
}

class NativeNames : public LocalizationFixture {};

TEST_F(NativeNames, ComeFromTheLoadedAssetElseUnknownAndTheLaterEntryWins) {
    // This holds only while no language data is loaded, so names from an earlier test must not
    // linger.
    EXPECT_EQ(Locale::Create("de", std::nullopt).nativeName(), "Unknown");
    auto data = Data({{"de", {}, "Deutsch (alt)"}, {"fr", {}, "Français"}, {"de", {}, "Deutsch"}});
    // Both German entries stay in the list of languages; only the name map, which has one place
    // per code, lets the later one replace the first.
    ASSERT_EQ(data->supportedLanguages().size(), 3u);
    EXPECT_EQ(data->nativeNames().at("de"), "Deutsch");
    EXPECT_EQ(Locale::Create("de", std::nullopt).nativeName(), "Deutsch");
    EXPECT_EQ(Locale::Create("fr", "").nativeName(), "Français");
    EXPECT_EQ(Locale::Create("fr", "", {}, "Given").nativeName(), "Given");
    EXPECT_EQ(Locale::Create("it", std::nullopt).nativeName(), "Unknown");
}

TEST_F(NativeNames, DisabledAndTextlessEntriesAreLeftOutAndTheFirstIsTheDefault) {
    auto data = Data({{"fr", {}, "", false}, {"en"}, {"de"}});
    // French is disabled and German now has no text, which leaves English as the only language and
    // therefore the default, though it is second in the data.
    data->_languageInfo[2].textAsset.clear();
    ASSERT_EQ(data->supportedLanguages().size(), 1u);
    EXPECT_EQ(data->defaultLanguage()->locale.combined(), "en");
    // With no usable entry the default is null and the problem is logged, so callers have to
    // expect a null default.
    auto none = Data({{"fr", {}, "", false}});
    EXPECT_EQ(none->defaultLanguage(), nullptr);
    EXPECT_TRUE(Logged("No languages were available! Verify setup!"));
}

// A bad code costs only its own entry: German moves up to index 1, and exactly one line is logged.
TEST_F(NativeNames, AnEntryWhoseCodeIsNoCultureNameIsLoggedAndSkipped) {
    auto data = Data({{"en"}, {"e1-U$"}, {"de"}});
    const auto& languages = data->supportedLanguages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[1]->locale.combined(), "de");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].tag, "LocalizationData");
    EXPECT_NE(log.lines[0].message.find("no culture name"), std::string::npos);
}

// The empty name is accepted, and a known name comes back as it was written: "pt-br" keeps its
// small letters. The check is stricter than Locale::Parse, which reads "en_us" and "en-" while
// "en_US" and "en-" are refused here.
TEST(CultureInfo, LooksUpCultureNames) {
    for (const char* name : {"", "en", "en-US", "pt-br", "zh-Hans-CN", "es-419", "fil"}) {
        EXPECT_TRUE(Engine::CultureInfo::IsCultureName(name)) << name;
        EXPECT_EQ(Engine::CultureInfo::GetCultureInfo(name).name(), name);
    }
    for (const char* name : {"e", "en-", "-US", "en-US-X1", "e1", "en_US", "english", "en-U"}) {
        EXPECT_FALSE(Engine::CultureInfo::IsCultureName(name)) << name;
        EXPECT_THROW(Engine::CultureInfo::GetCultureInfo(name), Engine::ArgumentError) << name;
    }
}

} // namespace
} // namespace Vellgate::Tests
