#pragma once
// Redeemed promo codes and payload ids (user-data key "promoCodeData"), and
// the redeemed codes whose payout the backend has not confirmed yet.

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
    Engine::OrderedSet<std::string> unconfirmedPromoCodes;

    static void Reflect(Engine::TypeBuilder<PromoCodeData>& t);
};

} // namespace Vellgate::Persistence::Save
