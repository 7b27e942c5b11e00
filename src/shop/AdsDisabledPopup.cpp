/*
 * Shows a localized text chosen by the caller and closes on OK. Show stores the payload, Showing
 * turns its key into the label's text, and Loaded connects the button.
 */
#include "shop/AdsDisabledPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::Shop {

void AdsDisabledPopup::Show(Payload payload) {
    // Stored before the base Show, since Showing reads it.
    _payload = std::move(payload);
    UI::Core::Popup::Show();
}

void AdsDisabledPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (_okButton) _okClicked = _okButton->onClick().Subscribe([this] { OkClicked(); });
}

void AdsDisabledPopup::Showing() {
    UI::Core::Popup::Showing();
    if (_descriptionLabel)
        _descriptionLabel->setText(UI::Core::LocalizedText::Of(strings(), _payload.descriptionStringID));
}

void AdsDisabledPopup::OkClicked() {
    // A click that arrives when another popup is current must not close that one.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void AdsDisabledPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    // The copy constructor took the template's pointers; these lines point them at the clone's own
    // children.
    _descriptionLabel = map.Map(_descriptionLabel);
    _okButton = map.Map(_okButton);
}

void AdsDisabledPopup::Reflect(Engine::TypeBuilder<AdsDisabledPopup>& t) {
    t.Name("AdsDisabledPopup")
        .Base<UI::Core::Popup>()
        .Field("_descriptionLabel", &AdsDisabledPopup::_descriptionLabel)
        .Field("_okButton", &AdsDisabledPopup::_okButton);
}

} // namespace Vellgate::Shop
