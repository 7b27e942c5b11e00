/*
 * Turns language and region codes into normalised locales and keeps the process-wide table of
 * native names. Parse splits the text and builds a candidate through the constructor, which fixes
 * case, type, combined code and native name; IsValid then decides whether the candidate is kept.
 * TryParse wraps this for optional input.
 */
#include "localization/Locale.h"

#include "core/logging/Log.h"

#include <cctype>
#include <functional>

namespace Vellgate::Localization {

using Core::Logging::Log;

const std::shared_ptr<Log> Locale::_log = Log::Create("Locale");

namespace {

std::map<std::string, std::string, std::less<>>& NativeNames() {
    // Created on first use, so a locale built during static initialisation elsewhere finds a
    // constructed map.
    static std::map<std::string, std::string, std::less<>> names;
    return names;
}

std::string Cased(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return result;
}

std::string TypeName(LocaleType type) {
    switch (type) {
    case LocaleType::Language:
        return "Language";
    case LocaleType::LanguageAndRegion:
        return "LanguageAndRegion";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

// The type follows from the region alone: null and empty both give Language. "DE" with "at"
// becomes language "de", region "AT", combined "de-AT".
Locale::Locale(std::string_view language, std::optional<std::string_view> region, std::vector<std::string> extraRegions,
               std::optional<std::string> nativeName)
    : _localeType(region && !region->empty() ? LocaleType::LanguageAndRegion : LocaleType::Language),
      _language(Cased(language, [](int c) { return std::tolower(c); })),
      _region(region ? Cased(*region, [](int c) { return std::toupper(c); }) : std::string()),
      _extraRegions(std::move(extraRegions)) {
    // Needs type, language and region already set, and must precede the name lookup, which uses
    // the combined code as its key.
    _combined = GetLanguageCode();
    if (nativeName) {
        _nativeName = std::move(*nativeName);
    } else if (const auto it = NativeNames().find(_combined); it != NativeNames().end()) {
        // The name is copied, so a later SetNativeNames does not change locales that already
        // exist.
        _nativeName = it->second;
    } else {
        _nativeName = UnknownNativeName;
    }
}

Locale Locale::Create(std::string_view language, std::optional<std::string_view> region,
                      std::vector<std::string> extraRegions, std::optional<std::string> nativeName) {
    return Locale(language, region, std::move(extraRegions), std::move(nativeName));
}

std::optional<Locale> Locale::Parse(std::string_view input) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= input.size(); ++i) {
        // The end of the input closes the last part like a separator does. "de_AT" gives "de" and
        // "AT"; empty input gives one empty part, which IsValid rejects; "de-AT-x" gives three
        // parts and no locale.
        if (i == input.size() || input[i] == '-' || input[i] == '_') {
            parts.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    std::optional<Locale> locale;
    if (parts.size() == 2) {
        locale.emplace(parts[0], parts[1], std::vector<std::string>{}, std::nullopt);
    } else if (parts.size() == 1) {
        locale.emplace(parts[0], std::nullopt, std::vector<std::string>{}, std::nullopt);
    }
    if (locale && !locale->IsValid()) locale.reset();
    return locale;
}

bool Locale::TryParse(const std::optional<std::string>& input, std::optional<Locale>& locale) {
    locale.reset();
    if (!input) return false;
    try {
        locale = Parse(*input);
    } catch (const std::exception&) {
        locale.reset();
    }
    return locale.has_value();
}

std::string Locale::GetLanguageCode() const {
    switch (_localeType) {
    case LocaleType::LanguageAndRegion:
        return _language + "-" + _region;
    case LocaleType::Language:
        return _language;
    }
    // Reached only for a value outside the enum, since both known cases return.
    _log->Error("Unhandled localeType: " + TypeName(_localeType));
    return {};
}

bool Locale::IsValid() const {
    switch (_localeType) {
    case LocaleType::LanguageAndRegion:
        return !_language.empty() && !_region.empty();
    case LocaleType::Language:
        return !_language.empty();
    }
    _log->Error("Unhandled localeType: " + TypeName(_localeType));
    return false;
}

std::size_t Locale::GetHashCode() const {
    const std::hash<std::string> hash;
    // Uses the same two fields as operator==, so equal locales have equal hashes. The
    // multiplication keeps the result from being symmetric in language and region.
    return (hash(_language) * 397) ^ hash(_region);
}

const std::map<std::string, std::string, std::less<>>& Locale::nativeNames() { return NativeNames(); }

void Locale::SetNativeNames(std::map<std::string, std::string, std::less<>> names) { NativeNames() = std::move(names); }

void Locale::ResetForTests() { NativeNames().clear(); }

Locale Locale::WithTypeForTests(Locale locale, LocaleType type) {
    locale._localeType = type;
    // The combined code is stored, so it must be rebuilt after the type changes.
    locale._combined = locale.GetLanguageCode();
    return locale;
}

} // namespace Vellgate::Localization
