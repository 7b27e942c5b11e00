#pragma once
// Base of the parts of a view that follow its life cycle: on creation it
// registers with the nearest View on its own object or above (inactive ones
// included); without one it logs an error once and never hears anything.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/core/IViewCallbackReceiver.h"

namespace Vellgate::UI::Core {

class View;

class ViewCallbackReceiver : public Engine::Behaviour, public IViewCallbackReceiver {
public:
    static constexpr const char* NoViewMessage = "A ViewCallbackReceiver is present in a hierarchy without a View as "
                                                 "parent. This object will not receive any callbacks!";

    void GainedFocus() override {}
    void LostFocus() override {}
    void Showing() override {}
    void Showed() override {}
    void Hiding() override {}
    void Hid() override {}
    void Loaded() override {}
    void Unloaded() override {}

    View* view() const { return _view.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<View> _view;
};

} // namespace Vellgate::UI::Core
