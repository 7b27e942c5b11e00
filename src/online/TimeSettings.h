#pragma once
// The network-time section of the online settings: the servers asked in
// order. An empty list leaves the network clock without servers.

#include "online/SettingsDefaults.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct TimeSettings {
    std::vector<std::string> ntpServers{SettingsDefaults::Current().ntpServer};

    static void Reflect(Engine::TypeBuilder<TimeSettings>& t);
};

} // namespace Vellgate::Online
