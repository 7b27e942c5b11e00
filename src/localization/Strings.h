#pragma once
// The text service over the languages of a LocalizationData (see IStrings).
//
// Made once, it lets the legal texts choose their language, reads the
// default language's table (kept for the application's life and reused
// whenever the default language is chosen again), and chooses the start
// language: the saved preference's code, else the device's unfiltered
// locale, parsed; a code that does not parse gives the default language.
// Among the supported languages, in order: the same locale; else the same
// language without region; else the same language listing the region among
// its extra regions (exact comparison); else the same language; else the
// default. onLanguageChanged is raised then too.
//
// Fails: a table that is empty, not JSON or not an object of texts reads as
// nothing: "Deserialized JSon is null." is logged and every key gives
// itself. Without any language "No language found" is logged; the keys of
// StringID then give "" and other keys themselves, under a stand-by en-US
// language without text file.

#include "engine/platform/CultureInfo.h"
#include "localization/IStrings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Core::App {
class IDeviceLocaleProvider;
}
namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Persistence::Save {
class ChangeablePreferencesSaveData;
class ISaveGame;
} // namespace Vellgate::Persistence::Save
namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
}

namespace Vellgate::Localization {

class LocalizationData;

class Strings final : public IStrings {
public:
    Strings(std::shared_ptr<LocalizationData> localizationData,
            std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonConverter,
            std::shared_ptr<Persistence::Save::ISaveGame> save,
            std::shared_ptr<Core::App::IDeviceLocaleProvider> deviceLocale);
    ~Strings() override;

    LanguageChangedEvent onLanguageChanged() override { return LanguageChangedEvent(_onLanguageChanged); }
    std::shared_ptr<Language> defaultLanguage() const override { return _defaultLanguage; }
    std::shared_ptr<Language> language() const override { return _language; }
    void setLanguage(const std::shared_ptr<Language>& value) override;
    const std::vector<std::shared_ptr<Language>>& languages() const override { return _languages; }
    std::optional<std::string> Get(std::string_view key) const override;
    std::optional<std::string> Get(const char* key) const override;
    std::optional<std::string> Get(const StringIDKey& key) const override;
    std::optional<std::string> GetDefault(std::string_view key) const override;
    std::string GetLegal(std::string_view key) const override;
    bool IsMapped(std::string_view key) const override;
    const Engine::CultureInfo& cultureInfo() const override { return _cultureInfo; }
    Engine::CultureInfo GetLegalCultureInfo() const override;

    static void Reflect(Engine::TypeBuilder<Strings>& t);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using TextMap = std::unordered_map<std::string, std::optional<std::string>, KeyHash, std::equal_to<>>;

    static const std::shared_ptr<Core::Logging::Log> _log;

    std::shared_ptr<const TextMap> LoadLanguageMap(const Language& language, bool force) const;
    std::shared_ptr<Language> DetermineBestLanguage() const;
    static std::optional<std::string> Lookup(const TextMap& map, std::string_view key);

    std::shared_ptr<const TextMap> _currentLanguageMap;
    std::shared_ptr<const TextMap> _defaultLanguageMap;
    Engine::Event<const std::shared_ptr<Language>&> _onLanguageChanged;
    std::shared_ptr<Language> _language;
    std::shared_ptr<Language> _defaultLanguage;
    std::vector<std::shared_ptr<Language>> _languages;
    std::shared_ptr<Persistence::Serialization::IJsonSerializer> _jsonConverter;
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    Persistence::Save::ChangeablePreferencesSaveData* _preferences = nullptr;
    std::shared_ptr<Core::App::IDeviceLocaleProvider> _deviceLocale;
    std::shared_ptr<LocalizationData> _localizationData;
    Engine::CultureInfo _cultureInfo;
};

} // namespace Vellgate::Localization
