#pragma once
// The tests' text service: a key reads as the text `texts` maps it to,
// else (keysAsTexts, the default) as the key itself, or as no text; an
// empty key gives no text, as the text service does. One language, the
// invariant culture; changing the language does nothing.
#include "engine/platform/CultureInfo.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Tests {

class TestStrings : public Localization::IStrings {
public:
    std::map<std::string, std::string, std::less<>> texts;
    bool keysAsTexts = true;

    LanguageChangedEvent onLanguageChanged() override { return _changed.view(); }
    std::shared_ptr<Localization::Language> defaultLanguage() const override { return nullptr; }
    std::shared_ptr<Localization::Language> language() const override { return nullptr; }
    void setLanguage(const std::shared_ptr<Localization::Language>&) override {}
    const std::vector<std::shared_ptr<Localization::Language>>& languages() const override { return _languages; }
    std::optional<std::string> Get(std::string_view key) const override {
        if (key.empty()) return std::nullopt;
        if (const auto found = texts.find(key); found != texts.end()) return found->second;
        return keysAsTexts ? std::optional<std::string>(key) : std::nullopt;
    }
    std::optional<std::string> Get(const char* key) const override { return Get(std::string_view(key ? key : "")); }
    std::optional<std::string> Get(const Localization::StringIDKey& key) const override { return Get(key.key()); }
    std::optional<std::string> GetDefault(std::string_view key) const override { return Get(key); }
    std::string GetLegal(std::string_view key) const override { return Get(key).value_or(std::string()); }
    bool IsMapped(std::string_view key) const override { return keysAsTexts || texts.count(key) > 0; }
    const Engine::CultureInfo& cultureInfo() const override { return _culture; }
    Engine::CultureInfo GetLegalCultureInfo() const override { return _culture; }

private:
    Engine::Event<const std::shared_ptr<Localization::Language>&> _changed;
    std::vector<std::shared_ptr<Localization::Language>> _languages;
    Engine::CultureInfo _culture;
};

} // namespace Vellgate::Tests
