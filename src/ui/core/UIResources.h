#pragma once
// The UI's root data: the registries of its screens, popups and in-run
// feedbacks, its palette, default transitions, sounds, the tint of the
// screenshot behind popups and the blur it is drawn with, and the font of
// its labels (a content path such as "Fonts/DejaVuSans.ttf"; empty: the
// labels keep theirs).

#include "engine/base/Color.h"

#include <string>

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
    std::string font;

    // Makes and loads every bound view: the screens', then the popups'.
    void Preload();

    static void Reflect(Engine::TypeBuilder<UIResources>& t);
};

} // namespace Vellgate::UI::Core
