/*
 * Turns a shield's running time into whole coins and publishes the amount when it changes.
 */
#include "crew/ShieldCoinCollection.h"

#include "core/util/NumberExtensions.h"

namespace Vellgate::Crew {

void ShieldCoinCollection::OnUpdate(float deltaTime) {
    _timeActive += deltaTime;
    // Rounds the running total: at 2 coins per second, frames of 0.1 seconds rounded singly would
    // each give 0.
    const int amount = Core::Util::NumberExtensions::RoundToInt(_timeActive * _coinsPerSecond);
    if (amount == _lastAmount) return;
    _lastAmount = amount;
    _onCollectedAmountChanged.Publish(_lastAmount);
}

} // namespace Vellgate::Crew
