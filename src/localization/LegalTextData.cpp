/*
 * Chooses the current legal language from a locale code and answers text and culture queries from
 * it. Load and SetLocale both reduce their input to a combined code and leave the choice to
 * SetLanguageFor; until one of them has run, texts are empty. The two designer operations edit the
 * terms of the language objects in place, so the current language sees the changes at once.
 */
#include "localization/LegalTextData.h"

#include "core/app/IDeviceLocaleProvider.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/CultureInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/LegalLanguage.h"
#include "localization/Locale.h"
#include "localization/TermKeys.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"

#include <algorithm>

namespace Vellgate::Localization {

using Core::Logging::Log;

const std::shared_ptr<Log> LegalTextData::_log = Log::Create("LegalTextData");

void LegalTextData::Load(Persistence::Save::ChangeablePreferencesSaveData& preferences,
                         Core::App::IDeviceLocaleProvider& deviceLocale) {
    _preferences = &preferences;
    _deviceLocale = &deviceLocale;
    std::optional<std::string> code = _preferences->language();
    if (!code || code->empty()) code = _deviceLocale->GetLocale();
    std::optional<Locale> locale;
    // Parsing also normalises case and separator, so a saved "de_at" is looked up as "de-AT".
    if (!Locale::TryParse(code, locale)) locale = Locale::Parse(UnparsableLocale);
    SetLanguageFor(locale ? &locale->combined() : nullptr);
}

void LegalTextData::SetLocale(std::string_view localeString) {
    // Unlike in Load, a code that does not parse is not replaced here: null is passed on and the
    // fallback language is chosen.
    const std::optional<Locale> locale = Locale::Parse(localeString);
    SetLanguageFor(locale ? &locale->combined() : nullptr);
}

void LegalTextData::SetLanguageFor(const std::string* combined) {
    // Set first, so that a null code and a code without a match both end with the fallback.
    _currentLanguage = _fallbackLanguage;
    if (combined) {
        for (LegalLanguage* language : legalLanguages) {
            // The comparison is exact: "de-AT" does not match a language that lists only "de" or
            // "de-at". Null entries in the list are skipped.
            if (language && std::find(language->affectedLocales.begin(), language->affectedLocales.end(), *combined) !=
                                language->affectedLocales.end()) {
                _currentLanguage = language;
                break;
            }
        }
    }
    if (!_currentLanguage) _log->Error("No fallback legal language is set; legal texts are empty");
}

std::string LegalTextData::GetLegalText(std::string_view key) const {
    return _currentLanguage ? (*_currentLanguage)[key] : std::string();
}

Engine::CultureInfo LegalTextData::GetLegalCulture() const {
    try {
        if (_currentLanguage) return _currentLanguage->GetCulture();
    } catch (const Engine::ArgumentError&) {
    }
    // Reached without a current language or after its lookup threw. This lookup lies outside the
    // try, so a bad culture name in the fallback reaches the caller.
    return _fallbackLanguage ? _fallbackLanguage->GetCulture() : Engine::CultureInfo::Invariant();
}

void LegalTextData::SyncLanguageKeys() {
    if (!termKeys) return;
    auto sync = [this](LegalLanguage* language) {
        if (!language) return;
        std::vector<Term> terms;
        terms.reserve(termKeys->keys.size());
        for (const std::string& key : termKeys->keys) {
            Term term{key, std::nullopt};
            // The old terms are searched while the new list is built, so they may be replaced only
            // after the loop. A key without an old term keeps an absent value.
            const auto old = std::find_if(language->terms.begin(), language->terms.end(),
                                          [&](const Term& t) { return t.key == key; });
            if (old != language->terms.end()) term.value = old->value;
            terms.push_back(std::move(term));
        }
        language->terms = std::move(terms);
    };
    for (LegalLanguage* language : legalLanguages)
        sync(language);
    // A fallback that is also in legalLanguages is rebuilt twice, with the same result.
    sync(_fallbackLanguage);
}

void LegalTextData::FillEmptyTermsWithFallback() {
    if (!_fallbackLanguage) return;
    for (LegalLanguage* language : legalLanguages) {
        if (!language) continue;
        for (Term& term : language->terms) {
            // When the fallback has no text either, an absent value becomes an empty string.
            if (!term.value || term.value->empty()) term.value = (*_fallbackLanguage)[term.key];
        }
    }
}

void LegalTextData::Reflect(Engine::TypeBuilder<LegalTextData>& t) {
    t.Name("LegalTextData")
        .Field("termKeys", &LegalTextData::termKeys)
        .Field("_fallbackLanguage", &LegalTextData::_fallbackLanguage)
        .Field("legalLanguages", &LegalTextData::legalLanguages);
}

} // namespace Vellgate::Localization
