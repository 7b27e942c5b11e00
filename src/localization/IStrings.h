#pragma once
// The text service: every shown text is looked up by key in the current
// language's table.
//
// Lookups (Get, GetDefault): an absent or empty key gives no text (nullopt,
// not ""); a key the table lacks, or maps to null, gives the key itself;
// otherwise the text, also when it is "". GetLegal reads the legal texts.
//
// onLanguageChanged is raised after the language changed, once the new
// table, language and culture are in place; setting the current language
// again raises nothing. The choice is not stored: the saved preference is
// only read when the service is made.

#include "engine/base/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class CultureInfo;
}

namespace Vellgate::Localization {

class Language;
class StringIDKey;

class IStrings {
public:
    using LanguageChangedEvent = Engine::EventView<const std::shared_ptr<Language>&>;

    virtual ~IStrings() = default;

    virtual LanguageChangedEvent onLanguageChanged() = 0;
    virtual std::shared_ptr<Language> defaultLanguage() const = 0;
    virtual std::shared_ptr<Language> language() const = 0;
    virtual void setLanguage(const std::shared_ptr<Language>& value) = 0;
    virtual const std::vector<std::shared_ptr<Language>>& languages() const = 0;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // A null key is an absent one.
    virtual std::optional<std::string> Get(const char* key) const = 0;
    virtual std::optional<std::string> Get(const StringIDKey& key) const = 0;
    virtual std::optional<std::string> GetDefault(std::string_view key) const = 0;
    virtual std::string GetLegal(std::string_view key) const = 0;
    virtual bool IsMapped(std::string_view key) const = 0;
    virtual const Engine::CultureInfo& cultureInfo() const = 0;
    virtual Engine::CultureInfo GetLegalCultureInfo() const = 0;
};

} // namespace Vellgate::Localization
