#pragma once
// A parsed language code: a lower-case language and, for LanguageAndRegion,
// an upper-case region; combined() is "de-AT" or "de". extraRegions are
// further regions the language serves, kept exactly as the designer wrote
// them. Equality and the hash look at language and region only.
//
// The native name is the given one, else the entry that the loaded
// LocalizationData installed for the code in nativeNames(), else "Unknown".
//
// Parse splits at every '-' and '_': one part is a language, two parts a
// language and region (an empty region gives a language-only locale); any
// other count, or an empty language, gives nothing. Fails: an unexpected
// LocaleType is logged "Unhandled localeType: <n>" and the locale is invalid
// with an empty code.

#include "localization/LocaleType.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Localization {

class Locale {
public:
    static constexpr const char* UnknownNativeName = "Unknown";

    Locale(std::string_view language, std::optional<std::string_view> region, std::vector<std::string> extraRegions,
           std::optional<std::string> nativeName);

    static Locale Create(std::string_view language, std::optional<std::string_view> region,
                         std::vector<std::string> extraRegions = {}, std::optional<std::string> nativeName = {});
    static std::optional<Locale> Parse(std::string_view input);
    static bool TryParse(const std::optional<std::string>& input, std::optional<Locale>& locale);

    LocaleType localeType() const { return _localeType; }
    const std::string& language() const { return _language; }
    const std::string& region() const { return _region; }
    const std::vector<std::string>& extraRegions() const { return _extraRegions; }
    const std::string& combined() const { return _combined; }
    const std::string& nativeName() const { return _nativeName; }

    std::string GetLanguageCode() const;
    bool IsValid() const;
    bool Equals(const Locale* other) const { return other != nullptr && *this == *other; }
    std::size_t GetHashCode() const;
    bool operator==(const Locale& other) const { return _language == other._language && _region == other._region; }

    static const std::map<std::string, std::string, std::less<>>& nativeNames();
    static void SetNativeNames(std::map<std::string, std::string, std::less<>> names);
    // Tests only.
    static void ResetForTests();
    // Tests only: a locale of a type outside the two known ones.
    static Locale WithTypeForTests(Locale locale, LocaleType type);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    LocaleType _localeType;
    std::string _language;
    std::string _region;
    std::vector<std::string> _extraRegions;
    std::string _combined;
    std::string _nativeName;
};

} // namespace Vellgate::Localization

template <>
struct std::hash<Vellgate::Localization::Locale> {
    std::size_t operator()(const Vellgate::Localization::Locale& locale) const { return locale.GetHashCode(); }
};
