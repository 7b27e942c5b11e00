#pragma once
// A screen shown with a payload of type T, read by the screen in its hooks.
// Show stores the payload before the UI system sees the request, so a
// screen that is already current keeps the new payload without showing
// again.

#include "ui/core/IUISystemInternal.h"
#include "ui/core/ScreenBase.h"

#include <utility>

namespace Vellgate::UI::Core {

template <class T>
class ScreenOf : public ScreenBase {
public:
    using PayloadType = T;

    ScreenOf() = default;
    // A copy (an instantiated template) takes the designer data, not the payload.
    ScreenOf(const ScreenOf& other) : ScreenBase(other) {}

    const T& payload() const { return _payload; }
    T& payload() { return _payload; }
    void setPayload(T value) { _payload = std::move(value); }

    void Show(T value) {
        _payload = std::move(value);
        systemInternal().ShowScreen(internalCallbacks());
    }

private:
    T _payload{};
};

} // namespace Vellgate::UI::Core
