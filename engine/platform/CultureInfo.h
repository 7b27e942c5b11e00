#pragma once
// A culture by its name ("da-DK", "zh-Hans-CN"; empty for the invariant
// culture), as the device reports it. Only the name's parts are known here;
// number and date text stays invariant everywhere in the engine.
// FromPosixLocale maps "da_DK.UTF-8@euro" to "da-DK" and "C", "POSIX" or an
// empty value to the invariant culture. Never fails.
//
// GetCultureInfo is the lookup by name that formatting code relies on: it
// accepts the invariant culture ("") and names of the form language
// (2 or 3 letters), optional script (4 letters), optional region (2 letters
// or 3 digits), joined by '-' and compared ignoring case; anything else is
// ArgumentError "Culture is not supported." (parameter "name"), as a
// platform without that culture would answer.

#include <string>
#include <string_view>

namespace Engine {

class CultureInfo {
public:
    CultureInfo() = default;
    explicit CultureInfo(std::string name) : _name(std::move(name)) {}

    static CultureInfo Invariant() { return CultureInfo(); }
    static CultureInfo FromPosixLocale(std::string_view locale);
    static CultureInfo GetCultureInfo(std::string_view name);
    static bool IsCultureName(std::string_view name);

    const std::string& name() const { return _name; }
    bool isInvariant() const { return _name.empty(); }
    // The part before the first '-' ("zh" of "zh-Hans-CN"); "iv" for the invariant culture.
    std::string twoLetterIsoLanguageName() const;
    // The last part when it is a two-letter region ("CN" of "zh-Hans-CN"), else empty.
    std::string regionName() const;

    bool operator==(const CultureInfo&) const = default;

private:
    std::string _name;
};

} // namespace Engine
