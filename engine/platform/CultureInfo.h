#pragma once
// A culture by its name ("da-DK", "zh-Hans-CN"; empty for the invariant
// culture), as the device reports it. Only the name's parts are known here;
// number and date text stays invariant everywhere in the engine.
// FromPosixLocale maps "da_DK.UTF-8@euro" to "da-DK" and "C", "POSIX" or an
// empty value to the invariant culture. Never fails.

#include <string>
#include <string_view>

namespace Engine {

class CultureInfo {
public:
    CultureInfo() = default;
    explicit CultureInfo(std::string name) : _name(std::move(name)) {}

    static CultureInfo Invariant() { return CultureInfo(); }
    static CultureInfo FromPosixLocale(std::string_view locale);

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
