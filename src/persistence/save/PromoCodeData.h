#pragma once
// Redeemed promo codes and payload ids (user-data key "promoCodeData").

#include "engine/base/OrderedSet.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct PromoCodeData {
    Engine::OrderedSet<std::string> savedPromoCodes;
    Engine::OrderedSet<std::string> savedPromoCodeIds;

    static void Reflect(Engine::TypeBuilder<PromoCodeData>& t);
};

} // namespace Vellgate::Persistence::Save
