/*
 * Places one gold pass offer in the container and carries its press to the season pass popup.
 * Showing checks the condition, picks a template by the currency's dynamic type, clears the
 * previous offer through Hid, then instantiates and binds the new one. Hid destroys the offer and
 * ends its subscription, while HideElement only deactivates the container.
 */
#include "liveops/views/SeasonPassUpsellContainer.h"

#include "economy/CurrencyParameters.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/ResearchTokenParameters.h"
#include "economy/RobotBlueprintParameters.h"
#include "economy/RoomTokenParameters.h"
#include "economy/TokenParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "economy/conditions/ICondition.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassUpsellElement.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::Views {

bool SeasonPassUpsellContainer::ShouldShow() const { return _showCondition && _showCondition->isFulfilled(); }

// The first matching cast wins, so a kind derived from another one listed here must be tested
// before it. A null currency fails every cast. A matching kind whose template is not set also
// gives null, which Showing treats as no offer.
Engine::SceneObject* SeasonPassUpsellContainer::TemplateFor(const Economy::CurrencyParameters* currency) const {
    if (dynamic_cast<const Economy::EnergyCurrencyParameters*>(currency)) return _energyUpsell;
    if (dynamic_cast<const Economy::TokenParameters*>(currency)) return _vaultUpsell;
    if (dynamic_cast<const Economy::RobotBlueprintParameters*>(currency)) return _vaultUpsell;
    if (dynamic_cast<const Economy::ResearchTokenParameters*>(currency)) return _researchTokenUpsell;
    if (dynamic_cast<const Economy::UpgradeTokenParameters*>(currency)) return _powerupTokenUpsell;
    if (dynamic_cast<const Economy::RoomTokenParameters*>(currency)) return _roomTokenUpsell;
    return nullptr;
}

void SeasonPassUpsellContainer::Showing(const Economy::CurrencyParameters* currencyParameters,
                                        const Localization::IStrings* strings) {
    Engine::SceneObject* elementTemplate = ShouldShow() ? TemplateFor(currencyParameters) : nullptr;
    auto* manager = Engine::SceneManager::active();
    // An offer from an earlier call is not destroyed on this path; it stays until Hid or the next
    // Showing that has a template.
    if (!elementTemplate || !manager) {
        HideElement();
        return;
    }
    sceneObject()->SetActive(true);
    // Clears the earlier offer first, so repeated calls do not stack elements in the container.
    Hid();
    Engine::SceneObject* element = manager->Instantiate(*elementTemplate, _upsellContainer);
    _upsellObject = element->GetComponent<SeasonPassUpsellElement>();
    if (!_upsellObject) return;
    _upsellObject->Init(strings);
    if (_upsellObject->_button)
        _pressed = _upsellObject->_button->onClick().Subscribe([this] { ActivateGoldPassPressed(); });
}

void SeasonPassUpsellContainer::ActivateGoldPassPressed() {
    // Asked again at the press, because the condition may have changed since the offer was shown.
    if (!ShouldShow()) return;
    auto* ui = SeasonPassViewServices::UISystem();
    auto* popup = ui ? dynamic_cast<SeasonPassPopup*>(ui->popups().TryGetBound("seasonPassPopup")) : nullptr;
    if (!popup) return;
    // Shown first, so the premium purchase starts on a popup that has already been given its
    // payload.
    popup->Show(SeasonPassPopup::Payload{});
    popup->BuyPremium();
}

void SeasonPassUpsellContainer::Hid() {
    // The binding goes before the object that owns the button. A second call finds no element and
    // destroys nothing.
    _pressed = {};
    if (_upsellObject)
        if (auto* manager = Engine::SceneManager::active()) manager->Destroy(_upsellObject->sceneObject());
    _upsellObject = nullptr;
}

void SeasonPassUpsellContainer::HideElement() { sceneObject()->SetActive(false); }

void SeasonPassUpsellContainer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Only the mounting point is remapped. The element templates stay those of the source, and the
    // condition is shared with it.
    _upsellContainer = map.Map(_upsellContainer);
}

void SeasonPassUpsellContainer::Reflect(Engine::TypeBuilder<SeasonPassUpsellContainer>& t) {
    using C = SeasonPassUpsellContainer;
    t.Name("SeasonPassUpsellContainer")
        .Base<Engine::Behaviour>()
        .Field("_upsellContainer", &C::_upsellContainer)
        .Field("_energyUpsell", &C::_energyUpsell)
        .Field("_vaultUpsell", &C::_vaultUpsell)
        .Field("_researchTokenUpsell", &C::_researchTokenUpsell)
        .Field("_powerupTokenUpsell", &C::_powerupTokenUpsell)
        .Field("_roomTokenUpsell", &C::_roomTokenUpsell)
        .Field("_showCondition", &C::_showCondition);
}

} // namespace Vellgate::LiveOps::Views
