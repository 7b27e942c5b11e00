/*
 * Answers text lookups from the key alone, with no table behind them. The three forms of Get meet
 * in the string_view one, which holds the rule for empty keys, while GetDefault and GetLegal copy
 * the key directly. No language is ever set: the language queries give null or an empty list, and
 * no change is published.
 */
#pragma once
// A text service whose every key reads as itself (an empty key gives no
// text, as the text service does), for tests whose texts are their keys.

#include "engine/base/Event.h"
#include "engine/platform/CultureInfo.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

class KeyStrings final : public Vellgate::Localization::IStrings {
public:
    LanguageChangedEvent onLanguageChanged() override { return _changed.view(); }
    std::shared_ptr<Vellgate::Localization::Language> defaultLanguage() const override { return nullptr; }
    std::shared_ptr<Vellgate::Localization::Language> language() const override { return nullptr; }
    void setLanguage(const std::shared_ptr<Vellgate::Localization::Language>&) override {}
    const std::vector<std::shared_ptr<Vellgate::Localization::Language>>& languages() const override {
        return _languages;
    }
    std::optional<std::string> Get(std::string_view key) const override {
        return key.empty() ? std::nullopt : std::optional<std::string>(key);
    }
    // A null pointer is turned into an empty key first, since a string_view must not be built from
    // null; the result is no text.
    std::optional<std::string> Get(const char* key) const override { return Get(std::string_view(key ? key : "")); }
    std::optional<std::string> Get(const Vellgate::Localization::StringIDKey& key) const override {
        return Get(key.key());
    }
    // Unlike Get, this has no check for an empty key: it returns an optional that holds an empty
    // string.
    std::optional<std::string> GetDefault(std::string_view key) const override { return std::string(key); }
    std::string GetLegal(std::string_view key) const override { return std::string(key); }
    bool IsMapped(std::string_view) const override { return true; }
    const Engine::CultureInfo& cultureInfo() const override { return _culture; }
    Engine::CultureInfo GetLegalCultureInfo() const override { return _culture; }

private:
    Engine::Event<const std::shared_ptr<Vellgate::Localization::Language>&> _changed;
    std::vector<std::shared_ptr<Vellgate::Localization::Language>> _languages;
    Engine::CultureInfo _culture;
};

} // namespace TestSupport
