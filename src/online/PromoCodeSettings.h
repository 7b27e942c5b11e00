#pragma once
// The promo-code section of the online settings: where codes are redeemed.
// The address carries the player's credentials, so the bindings accept it
// only on the backend's hosts (see BackendHosts).

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct PromoCodeSettings {
    std::string promoCodeBaseUrl;

    static void Reflect(Engine::TypeBuilder<PromoCodeSettings>& t);
};

} // namespace Vellgate::Online
