#include "online/OnlineSettingsLog.h"

#include "engine/loop/Console.h"

#include <string>

namespace Vellgate::Online {

void OnlineSettingsLog::Error(std::string_view message) {
    Engine::Console::LogError("[OnlineSettings] " + std::string(message));
}

} // namespace Vellgate::Online
