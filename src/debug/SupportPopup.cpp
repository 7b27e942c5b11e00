/*
 * Runs a popup that offers a restore code field and a help button. Loading connects the field to
 * the promo code service, fills the labels and subscribes the buttons; each showing resets the
 * field. The settings services are fetched on first use, and they decide whether the popup is
 * enabled and open the help page.
 */
#include "debug/SupportPopup.h"

#include "debug/ISettingsServices.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/StringID.h"
#include "online/services/PromoCodeService.h"
#include "online/services/RestoreCodeField.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

// Tries again at each call until the services are found, then keeps them, so supportPopupEnabled
// can be asked before Loaded has run. The result may be null and stays owned by _services.
ISettingsServices* SupportPopup::services() {
    if (!_services && UI::Core::ViewServices::installed()) _services = UI::Core::ViewServices::Get<ISettingsServices>();
    return _services.get();
}

bool SupportPopup::supportPopupEnabled() {
    ISettingsServices* s = services();
    // Without services the answer is false, so the popup counts as disabled until they can be
    // fetched.
    return s && s->promoCodesAllowed();
}

void SupportPopup::Loaded() {
    UI::Core::Popup::Loaded();
    using Localization::StringID;
    if (_restoreCodeField)
        _restoreCodeField->Init(UI::Core::ViewServices::Get<Online::PromoCodeService>(), &strings(), &system());
    // Labels are optional: one not set in the designer data is skipped.
    auto set = [this](Engine::Label* label, const char* key) {
        if (label) label->setText(UI::Core::LocalizedText::Of(strings(), key));
    };
    set(_restoreTitle, StringID::SupportPopupRestoreTitle);
    set(_helpTitle, StringID::SupportPopupHelpTitle);
    set(_helpDescription, StringID::SupportPopupHelpDescription);
    set(_helpButtonText, StringID::SupportPopupHelpButton);
    // The subscriptions are kept in members, and their callbacks capture this, so they belong to
    // this popup instance and are not designer data.
    if (_helpButton) _helpPressed = _helpButton->onClick().Subscribe([this] { OnHelpButtonPressed(); });
    if (_closeButton) _closePressed = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

void SupportPopup::Showing() {
    UI::Core::Popup::Showing();
    // Resetting here and not in Loaded gives a popup that is shown again a fresh field.
    if (_restoreCodeField) _restoreCodeField->Reset();
}

void SupportPopup::OnHelpButtonPressed() {
    if (ISettingsServices* s = services()) s->OpenPromoCodeHelpPage();
}

void SupportPopup::CloseClicked() {
    // The same guard as in SettingsPopup: a click does nothing once another popup is current.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// A designer pointer added to the class needs a line here too, or the clone would go on using the
// template's object.
void SupportPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _restoreTitle = map.Map(_restoreTitle);
    _helpTitle = map.Map(_helpTitle);
    _helpDescription = map.Map(_helpDescription);
    _helpButtonText = map.Map(_helpButtonText);
    _restoreCodeField = map.Map(_restoreCodeField);
    _helpButton = map.Map(_helpButton);
    _closeButton = map.Map(_closeButton);
}

// Lists the same seven designer pointers that OnCloned maps; the services and subscriptions are
// run-time state and stay out.
void SupportPopup::Reflect(Engine::TypeBuilder<SupportPopup>& t) {
    t.Name("SupportPopup")
        .Base<UI::Core::Popup>()
        .Field("_restoreTitle", &SupportPopup::_restoreTitle)
        .Field("_helpTitle", &SupportPopup::_helpTitle)
        .Field("_helpDescription", &SupportPopup::_helpDescription)
        .Field("_helpButtonText", &SupportPopup::_helpButtonText)
        .Field("_restoreCodeField", &SupportPopup::_restoreCodeField)
        .Field("_helpButton", &SupportPopup::_helpButton)
        .Field("_closeButton", &SupportPopup::_closeButton);
}

} // namespace Vellgate::Debug
