#pragma once
// The only way the UI system drives a view: one delegate per operation,
// built once by the view (View::internalCallbacks). show and hide take the
// continuation the transition reports as ready-for-next (may be empty).

#include <functional>

namespace Vellgate::UI::Core {

class View;

struct ViewCallbackContainer {
    using Action = std::function<void()>;
    using WithCallback = std::function<void(std::function<void()>)>;

    View* view = nullptr;
    Action load;
    Action unload;
    Action gainFocus;
    Action loseFocus;
    Action backButtonPressed;
    WithCallback hide;
    WithCallback show;
    Action showInstant;
    Action hideInstant;
    Action moveToBackground;
    Action moveToForeground;
    Action enable;
    Action disable;
    Action skipTransition;
};

} // namespace Vellgate::UI::Core
