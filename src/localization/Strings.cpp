/*
 * Answers text lookups from two tables, one for the current language and one for the default
 * language. The constructor loads the default table first and then goes through setLanguage, the
 * one place where the current table, language and culture are replaced together. Tables are read
 * from JSON by LoadLanguageMap and are not changed afterwards, so both pointers may share one
 * table. The language list is copied at construction; a later Reload of the LocalizationData does
 * not reach it.
 */
#include "localization/Strings.h"

#include "core/app/IDeviceLocaleProvider.h"
#include "core/logging/Log.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/Language.h"
#include "localization/LegalTextData.h"
#include "localization/LocalizationData.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/serialization/IJsonSerializer.h"

namespace Vellgate::Localization {

using Core::Logging::Log;

const std::shared_ptr<Log> Strings::_log = Log::Create("Strings");

namespace {

// What a language file holds: key to text, a null text being a missing one.
using StoredTable = std::optional<std::map<std::string, std::optional<std::string>>>;

} // namespace

Strings::Strings(std::shared_ptr<LocalizationData> localizationData,
                 std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonConverter,
                 std::shared_ptr<Persistence::Save::ISaveGame> save,
                 std::shared_ptr<Core::App::IDeviceLocaleProvider> deviceLocale)
    : _currentLanguageMap(std::make_shared<TextMap>()), _jsonConverter(std::move(jsonConverter)),
      _save(std::move(save)), _deviceLocale(std::move(deviceLocale)), _localizationData(std::move(localizationData)) {
    // The checks look at the members because the parameters have already been moved from.
    if (!_localizationData) throw Engine::ArgumentNullError("localizationData");
    if (!_jsonConverter) throw Engine::ArgumentNullError("jsonConverter");
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_deviceLocale) throw Engine::ArgumentNullError("deviceLocale");
    _preferences = &_save->preferences();
    if (_localizationData->legalTextData) _localizationData->legalTextData->Load(*_preferences, *_deviceLocale);
    _languages = _localizationData->supportedLanguages();
    _defaultLanguage = _localizationData->defaultLanguage();
    // Forced, because _defaultLanguage is already set: without force, LoadLanguageMap would take
    // its shortcut and return _defaultLanguageMap, which is still null here.
    _defaultLanguageMap = _defaultLanguage ? LoadLanguageMap(*_defaultLanguage, true) : std::make_shared<TextMap>();
    setLanguage(DetermineBestLanguage());
}

Strings::~Strings() = default;

// Gives a table in every case, an empty one when nothing could be read, so callers can dereference
// the result. The shortcut compares addresses, so it works only for the instance held in
// _defaultLanguage.
std::shared_ptr<const Strings::TextMap> Strings::LoadLanguageMap(const Language& language, bool force) const {
    if (!force && _defaultLanguage && &language == _defaultLanguage.get()) return _defaultLanguageMap;
    StoredTable table;
    try {
        if (language.textAsset) {
            _jsonConverter->ReadJsonValue(Engine::TypeRegistry::Default().Get<StoredTable>(), &table,
                                          language.textAsset->ReadText());
        }
    } catch (const std::exception& error) {
        // An unreadable or malformed file reads as nothing, as the lenient
        // reader answers for text that is no JSON at all.
        _log->Verbose(std::string("Reading ") + language.textAsset->name() + ": " + error.what());
        // Drops entries read before the error, so a half-read table is not used.
        table.reset();
    }
    auto map = std::make_shared<TextMap>();
    if (!table) {
        _log->Error("Deserialized JSon is null.");
        return map;
    }
    map->reserve(table->size());
    for (auto& [key, text] : *table)
        map->insert_or_assign(key, std::move(text));
    return map;
}

// Each kind of match has its own pass over the list, so a better match late in the list wins over
// a weaker one near the front. Take en-US, de-DE with extra region AT, and de-CH: a code parsed as
// de and AT gets de-DE in the third pass, de and LI gets de-DE in the fourth as the first German
// entry, and fr and FR gets the default.
std::shared_ptr<Language> Strings::DetermineBestLanguage() const {
    std::optional<std::string> code = _preferences->language();
    // An empty saved code counts as no choice, just like an absent one.
    if (!code || code->empty()) code = _deviceLocale->GetUnfilteredLocale();
    std::optional<Locale> parsed;
    if (!Locale::TryParse(code, parsed)) return _defaultLanguage;
    for (const auto& language : _languages) {
        if (language->locale == *parsed) return language;
    }
    for (const auto& language : _languages) {
        if (language->locale.language() == parsed->language() && language->locale.region().empty()) return language;
    }
    for (const auto& language : _languages) {
        if (language->locale.language() != parsed->language()) continue;
        for (const auto& extra : language->locale.extraRegions()) {
            if (extra == parsed->region()) return language;
        }
    }
    for (const auto& language : _languages) {
        if (language->locale.language() == parsed->language()) return language;
    }
    return _defaultLanguage;
}

// Matches by locale and not by pointer, so an equal Language made elsewhere resolves to the
// instance in _languages. Null or an unsupported locale selects the default language.
void Strings::setLanguage(const std::shared_ptr<Language>& value) {
    std::shared_ptr<Language> resolved;
    if (value) {
        for (const auto& language : _languages) {
            if (language->locale == value->locale) {
                resolved = language;
                break;
            }
        }
    }
    if (!resolved) resolved = _defaultLanguage;
    // Choosing the current language again neither reloads the table nor raises the event.
    if (resolved && resolved == _language) return;
    if (resolved) {
        _currentLanguageMap = LoadLanguageMap(*resolved, false);
    } else {
        _log->Error("No language found");
        auto map = std::make_shared<TextMap>();
        map->reserve(StringID::Count);
        // Empty texts are stored on purpose: Lookup then finds the key and gives "", where a key
        // absent from the map would be shown as itself.
        for (std::string_view key : StringID::entries())
            map->emplace(std::string(key), std::string());
        _currentLanguageMap = std::move(map);
        resolved = std::make_shared<Language>(Locale::Create("en", "US"), nullptr);
    }
    _language = resolved;
    _cultureInfo = Engine::CultureInfo::GetCultureInfo(_language->locale.combined());
    // Published last, so a subscriber that calls back already gets the new table, language and
    // culture.
    _onLanguageChanged.Publish(_language);
}

// An empty key gives no value. A key that is absent or stored with a null text gives itself, which
// makes missing texts visible on screen. A stored "" is a real text and is returned as it is.
std::optional<std::string> Strings::Lookup(const TextMap& map, std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto it = map.find(key);
    if (it == map.end() || !it->second) return std::string(key);
    return *it->second;
}

std::optional<std::string> Strings::Get(std::string_view key) const { return Lookup(*_currentLanguageMap, key); }

std::optional<std::string> Strings::Get(const char* key) const {
    // Null is caught here because building a string_view from a null pointer is undefined.
    return key ? Lookup(*_currentLanguageMap, key) : std::nullopt;
}

std::optional<std::string> Strings::Get(const StringIDKey& key) const {
    return Lookup(*_currentLanguageMap, key.key());
}

// Reads the default language's table whatever language is chosen.
std::optional<std::string> Strings::GetDefault(std::string_view key) const { return Lookup(*_defaultLanguageMap, key); }

std::string Strings::GetLegal(std::string_view key) const {
    const LegalTextData* legal = _localizationData->legalTextData;
    return legal ? legal->GetLegalText(key) : std::string();
}

// True also for a key stored with a null text, although Get then returns the key itself.
bool Strings::IsMapped(std::string_view key) const {
    return _currentLanguageMap->find(key) != _currentLanguageMap->end();
}

// Without legal data the culture of the current language stands in.
Engine::CultureInfo Strings::GetLegalCultureInfo() const {
    const LegalTextData* legal = _localizationData->legalTextData;
    return legal ? legal->GetLegalCulture() : _cultureInfo;
}

void Strings::Reflect(Engine::TypeBuilder<Strings>& t) {
    t.Name("Strings")
        .Implements<IStrings>()
        .Constructor<std::shared_ptr<LocalizationData>, std::shared_ptr<Persistence::Serialization::IJsonSerializer>,
                     std::shared_ptr<Persistence::Save::ISaveGame>, std::shared_ptr<Core::App::IDeviceLocaleProvider>>(
            {"localizationData", "jsonConverter", "save", "deviceLocale"});
}

} // namespace Vellgate::Localization
