#pragma once
// One offer button of the buy-energy-or-attempt popup: what the player
// gains ("+{0}") and, when the button has a price label, the count of the
// price's first item with that item's currency icon. Without a price the
// price label and icon keep what they showed.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class CurrencyItem;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu::Challenges {

class BuyEnergyOrChallengeAttemptButtonUI : public Engine::Behaviour {
public:
    BuyEnergyOrChallengeAttemptButtonUI() = default;
    // A copy (an instantiated template) takes the designer data only.
    BuyEnergyOrChallengeAttemptButtonUI(const BuyEnergyOrChallengeAttemptButtonUI& other) = default;

    // Designer data.
    Engine::Label* runCurrencyGainedAmountLabel = nullptr;
    Engine::Label* costAmountLabel = nullptr;
    Engine::Image* currencyIcon = nullptr;
    Core::BaseLayout* priceLayout = nullptr;

    // cost null: the price keeps what it showed.
    void SetupUI(int currencyAmountRegained, const std::vector<Economy::CurrencyItem>* cost);
    // The button on this object (what the popup's action is bound to).
    Engine::Button* button() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BuyEnergyOrChallengeAttemptButtonUI>& t);
};

} // namespace Vellgate::UI::Menu::Challenges
