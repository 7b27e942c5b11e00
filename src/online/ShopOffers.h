#pragma once
// The rewarded-video offers of the shop. A negative amount means the
// shop data asset's amount; cooldown is in hours.

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct ShopOffers {
    std::int32_t keyAmount = -1;
    bool switchToCooldown = false;
    float cooldown = 24.0f;
    std::int32_t coinAmount = -1;

    static void Reflect(Engine::TypeBuilder<ShopOffers>& t);
};

} // namespace Vellgate::Online
