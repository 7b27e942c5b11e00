#pragma once
// A key that presses the button (or flips the toggle) on its own object,
// so a view is answered with the keyboard through the same control the
// mouse uses: when the key goes down while the control's view is in front
// (shown, in the foreground, no popup over it) and the UI takes input, the
// control is clicked. A view
// that came to the front this frame hears keys from the next frame on, so
// one press answers one view. Escape is the back key's (the views' own
// BackButtonPressed), not a shortcut's.
//
// Nothing here throws; what the button's listeners throw reaches the frame.

#include "engine/input/KeyCode.h"
#include "ui/core/ViewCallbackReceiver.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class KeyShortcut : public ViewCallbackReceiver {
public:
    Engine::KeyCode _key = Engine::KeyCode::None;

    // Whether the key would press the button now.
    bool armed() const;

    void Showed() override { Arm(); }
    void GainedFocus() override { Arm(); }
    void LostFocus() override { _armedFrom = -1; }
    void Hiding() override { _armedFrom = -1; }

    static void Reflect(Engine::TypeBuilder<KeyShortcut>& t);

protected:
    void Update() override;

private:
    void Arm();

    // The first frame whose key presses count; -1 while the view is not in
    // front.
    int _armedFrom = -1;
};

} // namespace Vellgate::UI::Core
