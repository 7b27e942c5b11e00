/*
 * Closes the popup when its OK button is clicked, through a subscription made on load and held in
 * _okClicked.
 */
#include "ui/menu/BuyEnergyOrChallengeAttemptPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Menu {

void BuyEnergyOrChallengeAttemptPopup::Loaded() {
    Core::Popup::Loaded();
    if (_okButton)
        _okClicked = _okButton->onClick().Subscribe([this] {
            // CloseCurrentPopup closes whichever popup is current, so the check keeps a click here
            // from closing another one.
            if (system().currentPopup() == this) system().CloseCurrentPopup();
        });
}

void BuyEnergyOrChallengeAttemptPopup::OnCloned(const Engine::CloneMap& map) {
    Core::Popup::OnCloned(map);
    _okButton = map.Map(_okButton);
}

void BuyEnergyOrChallengeAttemptPopup::Reflect(Engine::TypeBuilder<BuyEnergyOrChallengeAttemptPopup>& t) {
    t.Name("BuyEnergyOrChallengeAttemptPopup")
        .Base<Core::Popup>()
        .Field("_okButton", &BuyEnergyOrChallengeAttemptPopup::_okButton);
}

} // namespace Vellgate::UI::Menu
