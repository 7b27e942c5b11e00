#pragma once
// The account section of the online settings: where the account service
// answers. The address carries credentials, so the bindings accept it
// only on the backend's hosts (see BackendHosts).

#include "online/SettingsDefaults.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct AuthSettings {
    std::string url = SettingsDefaults::Current().authUrl;

    static void Reflect(Engine::TypeBuilder<AuthSettings>& t);
};

} // namespace Vellgate::Online
