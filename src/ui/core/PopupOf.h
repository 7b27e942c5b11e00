#pragma once
// A popup shown with a payload of type T (a record built by the caller),
// read by the popup in its hooks. Show stores the payload before the UI
// system sees the request, so the payload is written even when the popup
// is not shown again: already on the stack (it comes back to the top and
// those above close), or dropped while another popup waits for its
// screenshot. ToggleShow closes the popup on top (whichever it is) when
// this one is anywhere on the stack, else shows it with the payload.

#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"

#include <utility>

namespace Vellgate::UI::Core {

template <class T>
class PopupOf : public Popup {
public:
    using PayloadType = T;

    PopupOf() = default;
    // A copy (an instantiated template) takes the designer data, not the payload.
    PopupOf(const PopupOf& other) : Popup(other) {}

    const T& payload() const { return _payload; }
    T& payload() { return _payload; }
    void setPayload(T value) { _payload = std::move(value); }

    void Show(T value) {
        _payload = std::move(value);
        Popup::Show();
    }
    void ToggleShow(T value) {
        if (system().IsPopupShown(internalCallbacks())) {
            system().CloseCurrentPopup();
            return;
        }
        Show(std::move(value));
    }

private:
    T _payload{};
};

} // namespace Vellgate::UI::Core
