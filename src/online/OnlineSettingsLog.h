#pragma once
// The console lines of the online settings ("[OnlineSettings] ").

#include <string_view>

namespace Vellgate::Online {

class OnlineSettingsLog {
public:
    OnlineSettingsLog() = delete;
    static void Error(std::string_view message);
    static void Warning(std::string_view message);
};

} // namespace Vellgate::Online
