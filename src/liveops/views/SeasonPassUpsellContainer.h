#pragma once
// The gold pass offered where a currency runs short (the not-enough-currency
// popup, the energy and attempts popup): one element naming what the pass
// brings for the missing currency (energy -> energy; colour tokens and robot
// blueprints -> vault; research tokens -> research token; upgrade tokens ->
// powerup token; room tokens -> room token; coins, keys, anything else or no
// currency -> none, the container hidden). Hidden too while _showCondition
// does not hold (or there is none). The element's button opens the season
// pass popup and starts its premium purchase there.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class CurrencyParameters;
}
namespace Vellgate::Economy::Conditions {
class ICondition;
}
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassUpsellElement;

class SeasonPassUpsellContainer : public Engine::Behaviour {
public:
    SeasonPassUpsellContainer() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassUpsellContainer(const SeasonPassUpsellContainer& other)
        : Engine::Behaviour(other), _upsellContainer(other._upsellContainer), _energyUpsell(other._energyUpsell),
          _vaultUpsell(other._vaultUpsell), _researchTokenUpsell(other._researchTokenUpsell),
          _powerupTokenUpsell(other._powerupTokenUpsell), _roomTokenUpsell(other._roomTokenUpsell),
          _showCondition(other._showCondition) {}

    // Designer data.
    Engine::RectTransform* _upsellContainer = nullptr;
    Engine::SceneObject* _energyUpsell = nullptr;
    Engine::SceneObject* _vaultUpsell = nullptr;
    Engine::SceneObject* _researchTokenUpsell = nullptr;
    Engine::SceneObject* _powerupTokenUpsell = nullptr;
    Engine::SceneObject* _roomTokenUpsell = nullptr;
    std::shared_ptr<Economy::Conditions::ICondition> _showCondition;

    bool ShouldShow() const;
    // The element template for a currency kind; null: none.
    Engine::SceneObject* TemplateFor(const Economy::CurrencyParameters* currency) const;
    void Showing(const Economy::CurrencyParameters* currencyParameters, const Localization::IStrings* strings);
    void Hid();
    void HideElement();
    // Bound to the element's button.
    void ActivateGoldPassPressed();

    SeasonPassUpsellElement* upsellObject() const { return _upsellObject; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassUpsellContainer>& t);

private:
    SeasonPassUpsellElement* _upsellObject = nullptr;
    Engine::Subscription _pressed;
};

} // namespace Vellgate::LiveOps::Views
