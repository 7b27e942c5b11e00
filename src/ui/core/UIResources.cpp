/*
 * Passes a preload request on to the screen registry and then the popup registry, and registers
 * the fields of the UI's root data by name. The object only points to its registries; nothing here
 * creates or frees them.
 */
#include "ui/core/UIResources.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"
#include "ui/core/ColorData.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIAudioData.h"
#include "ui/menu/BreadcrumbData.h"
#include "ui/menu/HintSpeechBubbleResources.h"

namespace Vellgate::UI::Core {

void UIResources::Preload() {
    // A registry that is not set is skipped without a report, so a root with only popups still
    // preloads those.
    if (screens) screens->Preload();
    if (popups) popups->Preload();
}

void UIResources::Reflect(Engine::TypeBuilder<UIResources>& t) {
    // The strings are the registered names: renaming a member alone leaves them as they were.
    t.Name("UIResources")
        .Field("screens", &UIResources::screens)
        .Field("popups", &UIResources::popups)
        .Field("slideIns", &UIResources::slideIns)
        .Field("ingameFeedbacks", &UIResources::ingameFeedbacks)
        .Field("materials", &UIResources::materials)
        .Field("transitions", &UIResources::transitions)
        .Field("uiColors", &UIResources::uiColors)
        .Field("audioData", &UIResources::audioData)
        .Field("popupBackgroundTint", &UIResources::popupBackgroundTint)
        .Field("hintSpeechBubbles", &UIResources::hintSpeechBubbles)
        .Field("font", &UIResources::font)
        .Field("textStyles", &UIResources::textStyles)
        .Field("textSprites", &UIResources::textSprites)
        .Field("_breadcrumbData", &UIResources::_breadcrumbData);
}

} // namespace Vellgate::UI::Core
