#pragma once
// The UI's root data: its palette, default transitions, sounds and the tint
// of the screenshot behind popups. Least form: the parts the views use so
// far; the registries join it when their templates exist.

#include "engine/base/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorData;
class TransitionResources;
class UIAudioData;

class UIResources {
public:
    ColorData* uiColors = nullptr;
    TransitionResources* transitions = nullptr;
    UIAudioData* audioData = nullptr;
    Engine::Color popupBackgroundTint = Engine::Color(0, 0, 0, 0.5f);

    static void Reflect(Engine::TypeBuilder<UIResources>& t);
};

} // namespace Vellgate::UI::Core
