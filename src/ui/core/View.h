#pragma once
// The base of every screen, popup and slide-in the UI system shows. Here
// only as the type that UI events carry; the UI issue gives it its content.

namespace Vellgate::UI::Core {

class View {
public:
    virtual ~View();
    // The UI system took this view off its popup stack.
    virtual void OnClosedAsPopup() {}
};

} // namespace Vellgate::UI::Core
