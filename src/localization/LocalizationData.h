#pragma once
// The data asset that lists the game's languages and their text tables and
// holds the legal texts. The first supported language is the default one.
//
// Languages are loaded once, on the first request (TryLoad; Reload loads
// again): every enabled entry with a text file, in the designers' order,
// becomes a Language, and its native name is entered in the map that Locale
// reads. An entry whose code is no culture name ("en-" + "US1", "e1") would
// make the text service fail when it is chosen, so it is logged and skipped
// instead. Fails: no language at all is logged "No languages were available!
// Verify setup!"; supportedLanguages is then empty and there is no default.

#include "localization/SerializableLocale.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TextAsset;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Localization {

class Language;
class LegalTextData;

class LocalizationData {
public:
    using TextResolver = std::function<std::shared_ptr<const Engine::TextAsset>(const std::string& path)>;

    LegalTextData* legalTextData = nullptr;
    std::vector<std::string> worksheets{"develop"};
    std::vector<SerializableLocale> _languageInfo;

    LocalizationData();
    ~LocalizationData();

    const std::vector<std::shared_ptr<Language>>& supportedLanguages();
    std::shared_ptr<Language> defaultLanguage();
    const std::map<std::string, std::string, std::less<>>& nativeNames() const { return _nativeNames; }
    void TryLoad();
    void Reload();

    // How text-file paths become text assets; by default through the
    // installed content (Engine::Resources). Tests hand their own texts.
    void setTextResolver(TextResolver resolver) { _resolveText = std::move(resolver); }

    static void Reflect(Engine::TypeBuilder<LocalizationData>& t);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    std::map<std::string, std::string, std::less<>> _nativeNames;
    std::vector<std::shared_ptr<Language>> _supportedLanguages;
    bool _hasLoaded = false;
    TextResolver _resolveText;
};

} // namespace Vellgate::Localization
