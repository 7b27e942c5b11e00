#pragma once
// The network-time section of the online settings.

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct TimeSettings {
    std::vector<std::string> ntpServers;

    static void Reflect(Engine::TypeBuilder<TimeSettings>& t);
};

} // namespace Vellgate::Online
