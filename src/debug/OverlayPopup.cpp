/*
 * Shows a text over the screen and lets its owner close it at any moment, even while another popup
 * covers it. Close then only records the request in _closeRequested, and GainedFocus carries it
 * out later.
 */
#include "debug/OverlayPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::Debug {

void OverlayPopup::SetOverlayText(std::string_view text) {
    // Kept besides the label, so that Showing can write it again.
    _overlayText = std::string(text);
    if (_overlayLabel) _overlayLabel->setText(_overlayText);
}

bool OverlayPopup::IsOnTop() { return system().currentPopup() == this; }

void OverlayPopup::Close() {
    if (!system().IsPopupShown(internalCallbacks())) {
        // A popup that is not shown has nothing to close, and a leftover request would shut it at
        // a later focus.
        _closeRequested = false;
        return;
    }
    if (IsOnTop()) {
        _closeRequested = false;
        system().CloseCurrentPopup();
        return;
    }
    // Another popup is above: closed once this one is on top again.
    _closeRequested = true;
}

void OverlayPopup::Showing() {
    UI::Core::Popup::Showing();
    _closeRequested = false;
    if (_overlayLabel) _overlayLabel->setText(_overlayText);
}

void OverlayPopup::GainedFocus() {
    UI::Core::Popup::GainedFocus();
    // Goes through Close again, which repeats its checks and can postpone once more.
    if (_closeRequested) Close();
}

void OverlayPopup::Hiding() {
    UI::Core::Popup::Hiding();
    _closeRequested = false;
}

void OverlayPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _overlayLabel = map.Map(_overlayLabel);
}

void OverlayPopup::Reflect(Engine::TypeBuilder<OverlayPopup>& t) {
    t.Name("OverlayPopup").Base<UI::Core::Popup>().Field("_overlayLabel", &OverlayPopup::_overlayLabel);
}

} // namespace Vellgate::Debug
