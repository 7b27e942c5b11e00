#pragma once
// The UI's root data: its palette, default transitions, sounds and the tint
// of the screenshot behind popups and the blur it is drawn with. Least
// form: the parts the views use so far; the registries join it when their
// templates exist (the in-run feedbacks' have).

#include "engine/base/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorData;
class InGameFeedbackResources;
class MaterialResources;
class PopupResources;
class ScreenResources;
class TransitionResources;
class UIAudioData;

class UIResources {
public:
    ScreenResources* screens = nullptr;
    PopupResources* popups = nullptr;
    InGameFeedbackResources* ingameFeedbacks = nullptr;
    ColorData* uiColors = nullptr;
    TransitionResources* transitions = nullptr;
    UIAudioData* audioData = nullptr;
    MaterialResources* materials = nullptr;
    Engine::Color popupBackgroundTint = Engine::Color(0, 0, 0, 0.5f);

    // Makes and loads every bound view: the screens', then the popups'.
    void Preload();

    static void Reflect(Engine::TypeBuilder<UIResources>& t);
};

} // namespace Vellgate::UI::Core
