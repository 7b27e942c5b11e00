/*
 * Puts the account client's tag in front of each message and passes it to the engine console, with
 * one method per severity; the message text is not filtered here.
 */
#include "online/HalvexAuthLog.h"

#include "engine/loop/Console.h"

#include <string>

namespace Vellgate::Online {

void HalvexAuthLog::Error(std::string_view message) {
    Engine::Console::LogError("[HalvexAuth] " + std::string(message));
}
void HalvexAuthLog::Warning(std::string_view message) {
    Engine::Console::LogWarning("[HalvexAuth] " + std::string(message));
}
void HalvexAuthLog::Info(std::string_view message) { Engine::Console::Log("[HalvexAuth] " + std::string(message)); }

} // namespace Vellgate::Online
