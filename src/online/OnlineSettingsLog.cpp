#include "online/OnlineSettingsLog.h"

#include "engine/loop/Console.h"

#include <string>

namespace Vellgate::Online {

void OnlineSettingsLog::Error(std::string_view message) {
    Engine::Console::LogError("[OnlineSettings] " + std::string(message));
}

void OnlineSettingsLog::Warning(std::string_view message) {
    Engine::Console::LogWarning("[OnlineSettings] " + std::string(message));
}

} // namespace Vellgate::Online
