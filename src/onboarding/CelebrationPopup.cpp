/*
 * Shows the reward popup and runs the caller's action once it closes. Open stores the action, and
 * every way of closing meets in OnClosedAsPopup, where _open keeps it from running twice.
 */
#include "onboarding/CelebrationPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::Onboarding {

CelebrationPopup::CelebrationPopup(const CelebrationPopup& other)
    : UI::Core::Popup(other), _continueButton(other._continueButton) {}

void CelebrationPopup::Open(UI::Core::IUISystem& ui, Payload payload) {
    _ui = &ui;
    _dismissAction = std::move(payload.dismissAction);
    // A moved-from std::function has an unspecified value; clearing it keeps the action out of
    // _shown.
    payload.dismissAction = nullptr;
    _shown.push_back(std::move(payload));
    _open = true;
    ui.ShowPopup(*this);
    if (dismissAutomatically) Dismiss();
}

void CelebrationPopup::Dismiss() {
    if (_open && _ui) _ui->CloseCurrentPopup();
}

void CelebrationPopup::OnClosedAsPopup() {
    if (!_open) return;
    _open = false;
    // Taken out of the member before the call, so an action that opens this popup again can store
    // a new one.
    auto action = std::move(_dismissAction);
    _dismissAction = nullptr;
    if (action) action();
}

void CelebrationPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (_continueButton) _continueClicked = _continueButton->onClick().Subscribe([this] { Dismiss(); });
}

void CelebrationPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    // The copied pointer still names the template's button; this swaps in the clone's own.
    _continueButton = map.Map(_continueButton);
}

void CelebrationPopup::Reflect(Engine::TypeBuilder<CelebrationPopup>& t) {
    t.Name("CelebrationPopup").Base<UI::Core::Popup>().Field("_continueButton", &CelebrationPopup::_continueButton);
}

} // namespace Vellgate::Onboarding
