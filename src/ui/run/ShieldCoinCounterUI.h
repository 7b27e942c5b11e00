#pragma once
// The shield's coin counter, placed in the shield's powerup cell: shown
// while the shield collects coins, it shows the rounded coins collected so
// far ("{0}") and, when the collection pays out at the shield's end,
// queues the coin payout feedback: one coin flies from the counter's label
// to the HUD's coin counter (currencyTargetRect) and its landing runs the
// ledger action the shield credited, so the coins reach the run once; a
// shield that collected nothing still queues its payout of 0. Without a
// coin payout feedback the credit runs at once. The powerup column gives
// it the HUD (Initialize) and the shield (SetProvider) when the shield
// starts.
//
// Money: the run settles the ledger before it pays into the meta game, so
// a feedback that never lands (the queue dropped, the HUD hidden) is paid
// there, once; a landing after that pays nothing.
//
// Fails: never throws; missing designer references are skipped.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {
class ShieldPowerup;
}

namespace Vellgate::UI::Run {

class IngameScreen;

class ShieldCoinCounterUI : public Engine::Behaviour {
public:
    static constexpr const char* LabelFormat = "{0}";

    ShieldCoinCounterUI() = default;
    ShieldCoinCounterUI(const ShieldCoinCounterUI& other) : Engine::Behaviour(other), _label(other._label) {}

    Engine::Label* _label = nullptr;

    void Initialize(IngameScreen* screen) { _ingameScreen = screen; }
    // Follows the shield's running coin collection (none: the counter
    // hides); a collection that starts later is picked up when it starts.
    void SetProvider(Interactables::ShieldPowerup* shield);
    void UpdateLabel(int amount);
    // Queues the flight of the paid-out coins; credit pays them into the run.
    void DoPayoutFeedback(int amount, std::function<void()> credit);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShieldCoinCounterUI>& t);

private:
    void Follow(Interactables::ShieldPowerup& shield);

    IngameScreen* _ingameScreen = nullptr;
    Engine::Subscription _collectionStarted;
    Engine::Subscription _amountChanged;
    Engine::Subscription _paidOut;
};

} // namespace Vellgate::UI::Run
