#pragma once
// The legal texts and how one legal language is chosen for the player,
// separately from the game's language and only once: Load takes the saved
// language code, else the device's filtered locale, and picks the first
// legal language that lists the code; a code that does not parse counts as
// "en-XX", and no match gives the fallback language.
//
// Designer operations: SyncLanguageKeys rebuilds every language's terms in
// the order of termKeys (keeping the values of listed keys, dropping the
// rest); FillEmptyTermsWithFallback fills empty values from the fallback.
//
// Fails: the fallback language is required; without one (broken data) the
// legal texts are empty and an error is logged instead of failing the text
// service. An unknown culture name of the current legal language gives the
// fallback's culture.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class CultureInfo;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Core::App {
class IDeviceLocaleProvider;
}
namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Persistence::Save {
class ChangeablePreferencesSaveData;
}

namespace Vellgate::Localization {

class LegalLanguage;
class TermKeys;

class LegalTextData {
public:
    static constexpr const char* UnparsableLocale = "en-XX";

    TermKeys* termKeys = nullptr;
    LegalLanguage* _fallbackLanguage = nullptr;
    std::vector<LegalLanguage*> legalLanguages;

    // The text service hands in the save game's preferences and the device
    // locale it was made with.
    void Load(Persistence::Save::ChangeablePreferencesSaveData& preferences,
              Core::App::IDeviceLocaleProvider& deviceLocale);
    std::string GetLegalText(std::string_view key) const;
    Engine::CultureInfo GetLegalCulture() const;
    void SetLocale(std::string_view localeString);
    LegalLanguage* currentLanguage() const { return _currentLanguage; }

    void SyncLanguageKeys();
    void FillEmptyTermsWithFallback();

    static void Reflect(Engine::TypeBuilder<LegalTextData>& t);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    void SetLanguageFor(const std::string* combined);

    Persistence::Save::ChangeablePreferencesSaveData* _preferences = nullptr;
    Core::App::IDeviceLocaleProvider* _deviceLocale = nullptr;
    LegalLanguage* _currentLanguage = nullptr;
};

} // namespace Vellgate::Localization
