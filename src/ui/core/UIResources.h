#pragma once
// The UI's root data: the registries of its screens, popups, slide-ins and
// in-run feedbacks, its materials (the blur of the screenshot behind
// popups), default transitions, palette, sounds, the tint of that
// screenshot, the hint speech bubbles' templates, and the font of its
// labels (a content path such as "Fonts/DejaVuSans.ttf"; empty: the labels
// keep theirs) with the sheets of named text styles and inline sprites
// their rich text names (none: the labels keep theirs).
//
// Preload makes and loads every bound screen, then every bound popup (the
// loading state's "Preload" step); slide-ins and in-run feedbacks are made
// on first use.

#include "engine/base/Color.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
class TextSpriteSheet;
class TextStyleSheet;
} // namespace Engine

namespace Vellgate::UI::Menu {
class BreadcrumbData;
class HintSpeechBubbleResources;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Core {

class ColorData;
class InGameFeedbackResources;
class MaterialResources;
class PopupResources;
class ScreenResources;
class SlideInResources;
class TransitionResources;
class UIAudioData;

class UIResources {
public:
    ScreenResources* screens = nullptr;
    PopupResources* popups = nullptr;
    SlideInResources* slideIns = nullptr;
    InGameFeedbackResources* ingameFeedbacks = nullptr;
    MaterialResources* materials = nullptr;
    TransitionResources* transitions = nullptr;
    ColorData* uiColors = nullptr;
    UIAudioData* audioData = nullptr;
    Engine::Color popupBackgroundTint = Engine::Color(0, 0, 0, 0.5f);
    Menu::HintSpeechBubbleResources* hintSpeechBubbles = nullptr;
    std::string font;
    Engine::TextStyleSheet* textStyles = nullptr;
    Engine::TextSpriteSheet* textSprites = nullptr;
    // The badges' priority list (the breadcrumb system's data).
    Menu::BreadcrumbData* _breadcrumbData = nullptr;

    void Preload();

    static void Reflect(Engine::TypeBuilder<UIResources>& t);
};

} // namespace Vellgate::UI::Core
