#include "crew/ShieldCoinCollection.h"

#include <cmath>

namespace Vellgate::Crew {

void ShieldCoinCollection::OnUpdate(float deltaTime) {
    _activeTime += deltaTime;
    const int amount = static_cast<int>(std::lround(static_cast<double>(_activeTime) * _coinsPerSecond));
    if (amount == _amount) return;
    _amount = amount;
    _onCollectedAmountChanged.Publish(_amount);
}

} // namespace Vellgate::Crew
