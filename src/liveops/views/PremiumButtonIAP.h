#pragma once
// The store button of the premium purchase popup: the catalogue's season
// pass item, its price as the shop shows prices (the store's text when the
// label's font has every character, else the price and the currency code),
// and a tap that starts its purchase ("" as the source). The purchase
// service pays the item's loot, which unlocks the premium track, saves and
// confirms; this button only hears that the purchase succeeded.
//
// Setup registers the button with the purchase service's purchaseSucceeded
// and productsUpdated once, however often the popup refreshes, until
// UnSubscribeEvents (the popup's Hiding). A success for the season pass
// product raises onPremiumPurchased once; other products, failures and
// cancellations raise nothing.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Shop::Services {
class InAppItem;
}

namespace Vellgate::LiveOps::Views {

class PremiumButtonIAP : public Engine::Behaviour {
public:
    PremiumButtonIAP() = default;
    // A copy (an instantiated template) takes the designer data only.
    PremiumButtonIAP(const PremiumButtonIAP& other)
        : Engine::Behaviour(other), _text(other._text), _button(other._button) {}

    // Designer data.
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;

    Engine::EventView<> onPremiumPurchased() { return _onPremiumPurchased.view(); }

    void Setup();
    void UpdatePrice();
    void PurchaseSuccess(const std::string& productId);
    // Bound to the button.
    void TryPurchasePremium();
    void UnSubscribeEvents();
    // The registration with the purchase service is held.
    bool subscribed() const { return _succeeded.active(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PremiumButtonIAP>& t);

private:
    static const Shop::Services::InAppItem* Item();

    Engine::Event<> _onPremiumPurchased;
    Engine::Subscription _succeeded;
    Engine::Subscription _productsUpdated;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::Views
