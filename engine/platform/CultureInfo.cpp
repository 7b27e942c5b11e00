#include "engine/platform/CultureInfo.h"

#include <cctype>

namespace Engine {

CultureInfo CultureInfo::FromPosixLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto cut = locale.find_first_of(".@");
    std::string_view base = locale.substr(0, cut);
    if (base.empty() || base == "C" || base == "POSIX") {
        return Invariant();
    }
    std::string name(base);
    for (char& c : name) {
        if (c == '_') {
            c = '-';
        }
    }
    return CultureInfo(std::move(name));
}

std::string CultureInfo::twoLetterIsoLanguageName() const {
    if (isInvariant()) {
        return "iv";
    }
    return _name.substr(0, _name.find('-'));
}

std::string CultureInfo::regionName() const {
    const auto dash = _name.rfind('-');
    if (dash == std::string::npos || _name.size() - dash - 1 != 2) {
        return {};
    }
    std::string region = _name.substr(dash + 1);
    for (char c : region) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return {};
        }
    }
    return region;
}

} // namespace Engine
