/*
 * Checks which legal language is picked for a locale, what happens when none fits, and how the
 * designer operations change the terms. Most cases build their languages with Add, link them into
 * the data by pointer and read one term back through Chosen, which sets the locales before it
 * loads. The last case goes through the text service instead and shows that a later change of the
 * game language leaves the legal texts alone.
 */
#include "LocalizationFixture.h"
#include "engine/base/Errors.h"
#include "localization/LegalKeys.h"

namespace Vellgate::Tests {
namespace {

using Localization::LegalLanguage;
using Localization::LegalTextData;
using Localization::Term;

// Owns the languages that the legal data only points to. They are declared before the data, so
// they are destroyed after it.
class LegalTexts : public LocalizationFixture {
protected:
    // The returned reference stays good when more languages are added: the vector may move its
    // unique_ptrs, but the objects they own stay put. Each language gets the same single key, so
    // the text alone tells which one was chosen.
    LegalLanguage& Add(std::string localeId, std::vector<std::string> affected, std::string text) {
        auto& language = _languages.emplace_back(std::make_unique<LegalLanguage>());
        language->_localeId = std::move(localeId);
        language->affectedLocales = std::move(affected);
        language->terms = {Term{Localization::LegalKeys::LegalKeyExample, std::move(text)}};
        return *language;
    }
    // Both locales are set on each call, so nothing carries over from the call before, and they
    // have to be set ahead of Load, which makes the choice from them.
    std::string Chosen(const std::string& device, std::optional<std::string> saved = std::nullopt) {
        device_->filtered = device;
        SetSavedLanguage(std::move(saved));
        legal.Load(save->preferences(), *device_);
        return legal.GetLegalText(Localization::LegalKeys::LegalKeyExample);
    }

    std::vector<std::unique_ptr<LegalLanguage>> _languages;
    LegalTextData legal;
    // A second name for the fixture's device, needed because the parameter of Chosen is also
    // called device and hides it.
    std::shared_ptr<FixedDeviceLocale>& device_ = device;
};

TEST_F(LegalTexts, AreChosenByTheListedLocaleElseTheFallback) {
    legal._fallbackLanguage = &Add("en-US", {}, "fallback");
    // The match goes by the affected locales, not by the language's own id: the de-DE language
    // lists just "de" and so serves "de".
    legal.legalLanguages = {&Add("de-AT", {"de-AT"}, "austrian"), &Add("de-DE", {"de"}, "german")};
    EXPECT_EQ(Chosen("de-AT"), "austrian");
    EXPECT_EQ(Chosen("de-CH"), "fallback") << "de lists only the language";
    EXPECT_EQ(Chosen("de"), "german");
    // The saved code is written with an underscore and still matches the listed "de-AT".
    EXPECT_EQ(Chosen("fr-FR", "de_AT"), "austrian") << "the saved code comes first";
    EXPECT_EQ(Chosen("a-b-c"), "fallback") << "unparsable: en-XX";
    legal.legalLanguages.push_back(&Add("en-US", {"en-XX"}, "unreadable device"));
    EXPECT_EQ(Chosen("a-b-c"), "unreadable device");
    EXPECT_EQ(Chosen("", ""), "unreadable device");
    EXPECT_EQ(legal.GetLegalText("NoSuchTerm"), "");
    // SetLocale switches the language directly, without another Load.
    legal.SetLocale("de-AT");
    EXPECT_EQ(legal.GetLegalText(Localization::LegalKeys::LegalKeyExample), "austrian");
}

TEST_F(LegalTexts, CultureFallsBackWhenTheNameIsUnknown) {
    legal._fallbackLanguage = &Add("en-US", {}, "fallback");
    legal.legalLanguages = {&Add("not a culture", {"de"}, "german")};
    Chosen("de");
    EXPECT_EQ(legal.GetLegalCulture().name(), "en-US");
    // The culture is looked up from the id at each call, so the new id takes effect without
    // loading again.
    legal.legalLanguages[0]->_localeId = "de-DE";
    EXPECT_EQ(legal.GetLegalCulture().name(), "de-DE");
}

// A missing fallback matters only when no language lists the locale: "fr" gives an empty text and
// a log line, while "de" still finds its own.
TEST_F(LegalTexts, WithoutAFallbackTheyAreEmptyAndLogged) {
    legal.legalLanguages = {&Add("de-DE", {"de"}, "german")};
    EXPECT_EQ(Chosen("fr"), "");
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(Chosen("de"), "german");
}

TEST_F(LegalTexts, DesignerOperationsEditTheTerms) {
    Localization::TermKeys keys{{"A", "B"}};
    legal.termKeys = &keys;
    LegalLanguage& fallback = Add("en-US", {}, "");
    fallback.terms = {Term{"B", "fb-B"}, Term{"A", "fb-A"}};
    LegalLanguage& german = Add("de-DE", {"de"}, "");
    german.terms = {Term{"Old", "gone"}, Term{"B", ""}};
    legal._fallbackLanguage = &fallback;
    legal.legalLanguages = {&german};

    // Syncing makes the terms follow the key list A, B. "Old" is dropped, A is added with no
    // value, B keeps its empty string, and the fallback is reordered with its values still at
    // their keys.
    legal.SyncLanguageKeys();
    ASSERT_EQ(german.terms.size(), 2u);
    EXPECT_EQ(german.terms[0].key, "A");
    EXPECT_EQ(german.terms[0].value, std::nullopt);
    EXPECT_EQ(german.terms[1].value, "");
    EXPECT_EQ(fallback.terms[0].key, "A");
    EXPECT_EQ(fallback.terms[0].value, "fb-A");

    // A term with no value and one with an empty string both count as empty, so A and B are both
    // filled.
    legal.FillEmptyTermsWithFallback();
    EXPECT_EQ(german["A"], "fb-A");
    EXPECT_EQ(german["B"], "fb-B");

    // Spaces and line breaks both separate codes, and runs of them add no empty entry. The "de"
    // already listed and the second "de-AT" are not added again.
    german._pasteLocaleList = " de-AT  de\nde-CH de-AT ";
    german.ImportLocalePaste();
    EXPECT_EQ(german.affectedLocales, (std::vector<std::string>{"de", "de-AT", "de-CH"}));
    EXPECT_EQ(german._pasteLocaleList, "");

    // Blank lines are skipped, so the second line with text goes to the second term, B.
    german._pasteTermValues = "Erster\n\n   \nZweiter\n";
    german.ImportValuePaste();
    EXPECT_EQ(german["A"], "Erster");
    EXPECT_EQ(german["B"], "Zweiter");
    EXPECT_EQ(german._pasteTermValues, "");

    // One line for two terms: A is written before the missing second value throws, and B keeps its
    // old text. The pasted text is cleared only when the import succeeds, so here it remains.
    german._pasteTermValues = "Nur einer";
    EXPECT_THROW(german.ImportValuePaste(), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(german["A"], "Nur einer");
    EXPECT_EQ(german["B"], "Zweiter");
    EXPECT_EQ(german._pasteTermValues, "Nur einer");
}

TEST_F(LegalTexts, TheTextServiceReadsTheLegalLanguageChosenAtItsStart) {
    legal._fallbackLanguage = &Add("en-US", {}, "fallback");
    legal.legalLanguages = {&Add("de-DE", {"de-DE"}, "german")};
    device->filtered = "de-DE";
    device->unfiltered = "de-DE";
    auto data = Data({{"en"}, {"de"}});
    data->legalTextData = &legal;
    auto strings = Make(data);
    EXPECT_EQ(strings->GetLegal(Localization::LegalKeys::LegalKeyExample), "german");
    EXPECT_EQ(strings->GetLegalCultureInfo().name(), "de-DE");
    // The first language is the English one, yet the legal text stays German: it follows the
    // locale found at the start, not the language chosen later.
    strings->setLanguage(strings->languages()[0]);
    EXPECT_EQ(strings->GetLegal(Localization::LegalKeys::LegalKeyExample), "german");
}

} // namespace
} // namespace Vellgate::Tests
