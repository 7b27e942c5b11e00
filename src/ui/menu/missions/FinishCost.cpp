/*
 * Prices the early finish of a mission from the minutes left and three designer values, which
 * Reflect exposes by name.
 */
#include "ui/menu/missions/FinishCost.h"

#include "economy/CurrencyParameters.h"
#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu::Missions {

Economy::CurrencyItem FinishCost::CalculateCost(double minutesLeft) const {
    const float blocks = std::ceil(static_cast<float>(minutesLeft) / 10.0f);
    const float minutes = static_cast<float>(std::max(_minutes, 1));
    const float amount = blocks * 10.0f / minutes * static_cast<float>(_amountPerMinutes);
    // The floor comes after rounding: at 1 per 60 minutes, 12 minutes left make 2 blocks, 20 / 60
    // = 0.33 rounds to 0, and the price is still 1.
    return Economy::CurrencyItem(_currency, std::max(Engine::RoundToInt(amount), _amountPerMinutes));
}

void FinishCost::Reflect(Engine::TypeBuilder<FinishCost>& t) {
    t.Name("FinishCost")
        .Field("_currency", &FinishCost::_currency)
        .Field("_amountPerMinutes", &FinishCost::_amountPerMinutes)
        .Field("_minutes", &FinishCost::_minutes);
}

} // namespace Vellgate::UI::Menu::Missions
