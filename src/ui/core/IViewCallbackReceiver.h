#pragma once
// A part inside a view that follows the view's life cycle.

namespace Vellgate::UI::Core {

class IViewCallbackReceiver {
public:
    virtual ~IViewCallbackReceiver() = default;
    virtual void GainedFocus() = 0;
    virtual void LostFocus() = 0;
    virtual void Showing() = 0;
    virtual void Showed() = 0;
    virtual void Hiding() = 0;
    virtual void Hid() = 0;
    virtual void Loaded() = 0;
    virtual void Unloaded() = 0;
};

} // namespace Vellgate::UI::Core
