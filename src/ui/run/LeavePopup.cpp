/*
 * Records the player's choice in _leaveClicked while the popup closes and acts on it only in Hid.
 * The two click handlers set the flag and share Close; Showing resets it, so a close that comes
 * from elsewhere finds it false.
 */
#include "ui/run/LeavePopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/IStrings.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Run {

// The payload, the flag and both subscriptions stay behind, since the source's handlers capture
// the source's this.
LeavePopup::LeavePopup(const LeavePopup& other)
    : Core::Popup(other), _headerLabel(other._headerLabel), _descriptionLabel(other._descriptionLabel),
      _stayButtonLabel(other._stayButtonLabel), _leaveButtonLabel(other._leaveButtonLabel),
      _stayButton(other._stayButton), _leaveButton(other._leaveButton) {}

void LeavePopup::Show(Payload payload) {
    // Stored before the base call because Showing reads its text keys from the payload.
    _payload = std::move(payload);
    Core::Popup::Show();
}

void LeavePopup::Loaded() {
    Core::Popup::Loaded();
    if (_stayButton) _stayPressed = _stayButton->onClick().Subscribe([this] { StayClicked(); });
    if (_leaveButton) _leavePressed = _leaveButton->onClick().Subscribe([this] { LeaveClicked(); });
}

void LeavePopup::Showing() {
    Core::Popup::Showing();
    _leaveClicked = false;
    auto set = [this](Engine::Label* label, const Localization::StringIDKey& key) {
        // A key with no string empties the label, so no text from the template or an earlier
        // showing remains.
        if (label) label->setText(strings().Get(key).value_or(std::string{}));
    };
    set(_headerLabel, _payload.headerKey);
    set(_descriptionLabel, _payload.descriptionKey);
    set(_stayButtonLabel, _payload.stayKey);
    set(_leaveButtonLabel, _payload.leaveKey);
}

void LeavePopup::Close() {
    // A click that arrives when another popup is current must not close that one.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void LeavePopup::StayClicked() {
    _leaveClicked = false;
    Close();
}

void LeavePopup::LeaveClicked() {
    _leaveClicked = true;
    Close();
}

void LeavePopup::Hid() {
    Core::Popup::Hid();
    // Taken first: an action may show the popup again with a new payload.
    std::function<void()> action = _leaveClicked ? _payload.leaveClicked : _payload.stayClicked;
    // Cleared before the action, because clearing it afterwards could overwrite the flag of a
    // popup the action has shown again.
    _leaveClicked = false;
    if (action) action();
}

// Until this runs, the copied pointers still aim at the source's labels and buttons.
void LeavePopup::OnCloned(const Engine::CloneMap& map) {
    Core::Popup::OnCloned(map);
    _headerLabel = map.Map(_headerLabel);
    _descriptionLabel = map.Map(_descriptionLabel);
    _stayButtonLabel = map.Map(_stayButtonLabel);
    _leaveButtonLabel = map.Map(_leaveButtonLabel);
    _stayButton = map.Map(_stayButton);
    _leaveButton = map.Map(_leaveButton);
}

void LeavePopup::Reflect(Engine::TypeBuilder<LeavePopup>& t) {
    t.Name("LeavePopup")
        .Base<Core::Popup>()
        .Field("_headerLabel", &LeavePopup::_headerLabel)
        .Field("_descriptionLabel", &LeavePopup::_descriptionLabel)
        .Field("_stayButtonLabel", &LeavePopup::_stayButtonLabel)
        .Field("_leaveButtonLabel", &LeavePopup::_leaveButtonLabel)
        .Field("_stayButton", &LeavePopup::_stayButton)
        .Field("_leaveButton", &LeavePopup::_leaveButton);
}

} // namespace Vellgate::UI::Run
