/*
 * Turns the designers' language entries into Language objects on first demand: both getters call
 * TryLoad, which walks the list once and leaves the result for later calls. An entry must pass the
 * culture name check and then the text resolver, and failing either drops that entry alone. Native
 * names gathered on the way go to Locale in one call after the loop. A resolver set after the
 * first load takes effect only with Reload.
 */
#include "localization/LocalizationData.h"

#include "core/logging/Log.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/CultureInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/Language.h"
#include "localization/LegalTextData.h"

namespace Vellgate::Localization {

using Core::Logging::Log;

const std::shared_ptr<Log> LocalizationData::_log = Log::Create("LocalizationData");

namespace {

// The default resolver. Null means the path does not exist and TryLoad logs a missing file; an
// exception is caught there and logged as a file that cannot be used.
std::shared_ptr<const Engine::TextAsset> FromContent(const std::string& path) {
    auto& content = Engine::Resources::current();
    if (!content.Exists(path)) return nullptr;
    return Engine::TextAsset::FromFile(path, content.FileFor(path));
}

} // namespace

void SerializableLocale::Reflect(Engine::TypeBuilder<SerializableLocale>& t) {
    t.Name("SerializableLocale")
        .Field("nativeName", &SerializableLocale::nativeName)
        .Field("textAsset", &SerializableLocale::textAsset)
        .Field("isEnabled", &SerializableLocale::isEnabled)
        .Field("language", &SerializableLocale::language)
        .Field("region", &SerializableLocale::region)
        .Field("extraRegions", &SerializableLocale::extraRegions);
}

LocalizationData::LocalizationData() : _resolveText(FromContent) {}

LocalizationData::~LocalizationData() = default;

const std::vector<std::shared_ptr<Language>>& LocalizationData::supportedLanguages() {
    TryLoad();
    return _supportedLanguages;
}

std::shared_ptr<Language> LocalizationData::defaultLanguage() {
    TryLoad();
    return _supportedLanguages.empty() ? nullptr : _supportedLanguages.front();
}

void LocalizationData::TryLoad() {
    if (_hasLoaded) return;
    // Set before the work, so a load that finds no language is not repeated, with its log lines,
    // on every getter call.
    _hasLoaded = true;
    _supportedLanguages.clear();
    for (std::size_t i = 0; i < _languageInfo.size(); ++i) {
        const SerializableLocale& entry = _languageInfo[i];
        // Left out without a log line. The index logged below still counts these entries, from 0:
        // with entry 0 disabled, a bad second entry is reported as 1.
        if (!entry.isEnabled || entry.textAsset.empty()) continue;
        Locale locale = Locale::Create(entry.language, entry.region, entry.extraRegions, entry.nativeName);
        if (!locale.IsValid() || !Engine::CultureInfo::IsCultureName(locale.combined())) {
            _log->Error("Language entry " + std::to_string(i) + " ('" + entry.language + "', '" + entry.region +
                        "') is no culture name; skipped");
            continue;
        }
        std::shared_ptr<const Engine::TextAsset> text;
        try {
            text = _resolveText(entry.textAsset);
        } catch (const std::exception& error) {
            _log->Error("Language entry " + std::to_string(i) + " ('" + locale.combined() + "'): text file '" +
                        entry.textAsset + "' cannot be used: " + error.what() + "; skipped");
            continue;
        }
        if (!text) {
            _log->Error("Language entry " + std::to_string(i) + " ('" + locale.combined() + "'): no text file '" +
                        entry.textAsset + "'; skipped");
            continue;
        }
        // Has to come before the next line, which moves locale away.
        _nativeNames[locale.combined()] = entry.nativeName;
        _supportedLanguages.push_back(std::make_shared<Language>(std::move(locale), std::move(text)));
    }
    Locale::SetNativeNames(_nativeNames);
    if (_supportedLanguages.empty()) _log->Error("No languages were available! Verify setup!");
}

// Refills the same vector, so a reference from supportedLanguages shows the new list while
// iterators into it become invalid. Languages already handed out live on through their shared
// pointers.
void LocalizationData::Reload() {
    _hasLoaded = false;
    TryLoad();
}

void LocalizationData::Reflect(Engine::TypeBuilder<LocalizationData>& t) {
    t.Name("LocalizationData")
        .Field("legalTextData", &LocalizationData::legalTextData)
        .Field("worksheets", &LocalizationData::worksheets)
        .Field("_languageInfo", &LocalizationData::_languageInfo);
}

} // namespace Vellgate::Localization
