/*
 * Culture names come from two sources held to different standards: a POSIX locale is cut and
 * rewritten without a check, while a looked-up name must pass IsCultureName or the lookup throws.
 * Both routes end in one stored string, and the language and region are cut out of it again on
 * each call. An empty string stands for the invariant culture throughout.
 */
#include "engine/platform/CultureInfo.h"

#include "engine/base/Errors.h"

#include <cctype>
#include <vector>

namespace Engine {

CultureInfo CultureInfo::FromPosixLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto cut = locale.find_first_of(".@");
    // With no '.' or '@' cut is npos and the whole text is kept; ".UTF-8" leaves an empty base.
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

bool CultureInfo::IsCultureName(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    std::vector<std::string_view> parts;
    // Empty parts are kept: "da-" gives "da" and "", and the empty part fails the final count.
    for (std::size_t start = 0;;) {
        const auto dash = name.find('-', start);
        parts.push_back(name.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) {
            break;
        }
        start = dash + 1;
    }
    auto all = [](std::string_view part, int (*test)(int)) {
        for (char c : part) {
            // The cast is needed because the character tests are undefined for negative char
            // values.
            if (!test(static_cast<unsigned char>(c))) {
                return false;
            }
        }
        return true;
    };
    auto letters = [&](std::string_view part) { return all(part, [](int c) { return std::isalpha(c); }); };
    auto digits = [&](std::string_view part) { return all(part, [](int c) { return std::isdigit(c); }); };
    std::size_t i = 0;
    if (parts.size() > 3 || !(parts[i].size() == 2 || parts[i].size() == 3) || !letters(parts[i])) {
        return false;
    }
    ++i;
    if (i < parts.size() && parts[i].size() == 4 && letters(parts[i])) {
        ++i;
    }
    if (i < parts.size() &&
        ((parts[i].size() == 2 && letters(parts[i])) || (parts[i].size() == 3 && digits(parts[i])))) {
        ++i;
    }
    // Every part must have been claimed: "zh-Hans-CN" takes i to 3 of 3, but "da-DK-x" stops at 2
    // of 3.
    return i == parts.size();
}

CultureInfo CultureInfo::GetCultureInfo(std::string_view name) {
    if (!IsCultureName(name)) {
        throw ArgumentError("Culture is not supported.", "name");
    }
    return CultureInfo(std::string(name));
}

std::string CultureInfo::twoLetterIsoLanguageName() const {
    if (isInvariant()) {
        return "iv";
    }
    return _name.substr(0, _name.find('-'));
}

std::string CultureInfo::regionName() const {
    const auto dash = _name.rfind('-');
    // A numeric region such as "419" or a closing script such as "Hans" is not two characters
    // long, so it yields no region.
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
