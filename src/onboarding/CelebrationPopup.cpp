#include "onboarding/CelebrationPopup.h"

#include "ui/core/IUISystem.h"

namespace Vellgate::Onboarding {

void CelebrationPopup::Open(UI::Core::IUISystem& ui, Payload payload) {
    _ui = &ui;
    _dismissAction = std::move(payload.dismissAction);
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
    auto action = std::move(_dismissAction);
    _dismissAction = nullptr;
    if (action) action();
}

} // namespace Vellgate::Onboarding
