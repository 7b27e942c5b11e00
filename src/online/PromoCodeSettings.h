#pragma once
// The promo-code section of the online settings. The redemption address
// carries the player's credentials, so the bindings accept it only on the
// backend's hosts (see BackendHosts).

#include "online/SettingsDefaults.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct PromoCodeSettings {
    bool promoCodesAllowed = false;
    std::string promoCodeBaseUrl = SettingsDefaults::Current().promoCodeBaseUrl;
    std::string promoCodeHelpUrl = SettingsDefaults::Current().promoCodeHelpUrl;

    static void Reflect(Engine::TypeBuilder<PromoCodeSettings>& t);
};

} // namespace Vellgate::Online
