#pragma once
// The built-in secret of the analytics user id, kept in this one place.
// Changing the salt changes every user id derived from it, so its value is
// fixed for the life of the game. Never log, show or store it.

#include <string_view>

namespace Vellgate::Core::Util {

class AnalyticsSettings {
public:
    // Appended to the advertising identifier before hashing.
    static std::string_view Salt();
};

} // namespace Vellgate::Core::Util
