/*
 * Connects the explanation popup to the two callbacks its opener passes in the payload. Loaded
 * subscribes the button once, and the payload is read only when the popup has been shown or the
 * button is clicked; an empty callback is skipped.
 */
#include "liveops/progressionviews/PiggyBankInfoPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"

namespace Vellgate::LiveOps::ProgressionViews {

void PiggyBankInfoPopup::Loaded() {
    UI::Core::PopupOf<PiggyBankInfoPopupPayload>::Loaded();
    if (_button) _clicked = _button->onClick().Subscribe([this] { ButtonClicked(); });
}

void PiggyBankInfoPopup::Showed() {
    UI::Core::PopupOf<PiggyBankInfoPopupPayload>::Showed();
    if (payload().openAction) payload().openAction();
}

void PiggyBankInfoPopup::ButtonClicked() {
    if (payload().buttonAction) payload().buttonAction();
}

void PiggyBankInfoPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<PiggyBankInfoPopupPayload>::OnCloned(map);
    // The copy constructor took the template's pointer; the map replaces it with the clone's own
    // button.
    _button = map.Map(_button);
}

void PiggyBankInfoPopup::Reflect(Engine::TypeBuilder<PiggyBankInfoPopup>& t) {
    t.Name("PiggyBankInfoPopup").Base<UI::Core::Popup>().Field("_button", &PiggyBankInfoPopup::_button);
}

} // namespace Vellgate::LiveOps::ProgressionViews
