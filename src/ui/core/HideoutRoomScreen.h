#pragma once
// The base of every hideout room screen: a screen that brings its own
// ambience, which state-based audio plays while the screen is shown.

#include "ui/core/View.h"

namespace Vellgate::App::Audio {
class IAudioInstance;
}

namespace Vellgate::UI::Core {

class HideoutRoomScreen : public View {
public:
    // The room's own ambience, or null.
    virtual App::Audio::IAudioInstance* roomAmbience() const { return nullptr; }
};

} // namespace Vellgate::UI::Core
