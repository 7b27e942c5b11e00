#pragma once
// The keys button of the premium purchase popup. Setup shows the keys
// price in decimal, in the available look (button colours and label
// colour) while the wallet can pay it, else in the unavailable look.
//
// A tap first tells the piggy bank which button spends. Without enough
// keys the UI system's not-enough-currency flow gets the one-item price
// and the button's rectangle (missing keys open the shop at the keys) and
// nothing is spent. Otherwise the season pass service spends the keys and
// unlocks the premium track; onPremiumPurchased is raised only when it
// did: a refused unlock (premium already owned, the season ended
// meanwhile, the spend refused) spends nothing here and raises nothing.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class ButtonColors;
class ButtonEffect;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views {

class PremiumButtonCurrency : public Engine::Behaviour {
public:
    struct ButtonSetup {
        UI::Core::ButtonColors* buttonColor = nullptr;
        UI::Core::ColorAsset* fontColor = nullptr;
        static void Reflect(Engine::TypeBuilder<ButtonSetup>& t);
    };

    PremiumButtonCurrency() = default;
    // A copy (an instantiated template) takes the designer data only.
    PremiumButtonCurrency(const PremiumButtonCurrency& other)
        : Engine::Behaviour(other), _buttonEffect(other._buttonEffect), _text(other._text),
          _availableSetup(other._availableSetup), _unavailableSetup(other._unavailableSetup) {}

    // Designer data.
    UI::Core::ButtonEffect* _buttonEffect = nullptr;
    Engine::Label* _text = nullptr;
    ButtonSetup _availableSetup;
    ButtonSetup _unavailableSetup;

    Engine::EventView<> onPremiumPurchased() { return _onPremiumPurchased.view(); }

    void Setup(Economy::CurrencyItem cost);
    // Bound to the button.
    void TryPurchasePremium();
    // The wallet can pay the stored price.
    bool canAfford() const;
    const Economy::CurrencyItem& cost() const { return _costToCheck; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PremiumButtonCurrency>& t);

private:
    void Apply(const ButtonSetup& setup);

    Economy::CurrencyItem _costToCheck;
    Engine::Event<> _onPremiumPurchased;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::Views
