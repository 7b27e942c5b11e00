#pragma once
// The coins a running shield collects: active seconds times coins per
// second, rounded to the nearest integer with a half going to the even one
// (1.5 coins show 2, 2.5 show 2). It never touches the wallet or the run:
// whoever pays listens to onPayout.
//
// Events: onCollectedAmountChanged(amount) whenever an update changes the
// rounded amount; onPayout(amount) when Payout is called, with the last
// amount (nothing happens without a subscriber).

#include "engine/base/Event.h"

namespace Vellgate::Crew {

class ShieldCoinCollection {
public:
    explicit ShieldCoinCollection(float coinsPerSecond) : _coinsPerSecond(coinsPerSecond) {}

    void OnUpdate(float deltaTime);
    void Payout() { _onPayout.Publish(_lastAmount); }

    float coinsPerSecond() const { return _coinsPerSecond; }
    float timeActive() const { return _timeActive; }
    int amount() const { return _lastAmount; }

    Engine::EventView<int> onCollectedAmountChanged() { return _onCollectedAmountChanged.view(); }
    Engine::EventView<int> onPayout() { return _onPayout.view(); }

private:
    float _coinsPerSecond;
    float _timeActive = 0.0f;
    int _lastAmount = 0;
    Engine::Event<int> _onCollectedAmountChanged;
    Engine::Event<int> _onPayout;
};

} // namespace Vellgate::Crew
