#pragma once
// The coins a running shield collects: active seconds times coins per
// second, rounded to the nearest integer.
//
// Events: onCollectedAmountChanged(amount) whenever an update changes the
// rounded amount; onPayout(amount) when Payout is called, with the last
// amount.

#include "engine/base/Event.h"

namespace Vellgate::Crew {

class ShieldCoinCollection {
public:
    explicit ShieldCoinCollection(float coinsPerSecond) : _coinsPerSecond(coinsPerSecond) {}

    void OnUpdate(float deltaTime);
    void Payout() { _onPayout.Publish(_amount); }

    float coinsPerSecond() const { return _coinsPerSecond; }
    float activeTime() const { return _activeTime; }
    int amount() const { return _amount; }

    Engine::EventView<int> onCollectedAmountChanged() { return _onCollectedAmountChanged.view(); }
    Engine::EventView<int> onPayout() { return _onPayout.view(); }

private:
    float _coinsPerSecond;
    float _activeTime = 0.0f;
    int _amount = 0;
    Engine::Event<int> _onCollectedAmountChanged;
    Engine::Event<int> _onPayout;
};

} // namespace Vellgate::Crew
