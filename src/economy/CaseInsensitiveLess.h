#pragma once
// Orders text ordinally ignoring ASCII case, for the maps the game matches
// without regard to case (weight-adjustment domains and item names).

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Vellgate::Economy {

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    }
};

} // namespace Vellgate::Economy
