#include "ui/core/UIResources.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ColorData.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIAudioData.h"

namespace Vellgate::UI::Core {

void UIResources::Reflect(Engine::TypeBuilder<UIResources>& t) {
    t.Name("UIResources")
        .Field("uiColors", &UIResources::uiColors)
        .Field("transitions", &UIResources::transitions)
        .Field("audioData", &UIResources::audioData)
        .Field("popupBackgroundTint", &UIResources::popupBackgroundTint);
}

} // namespace Vellgate::UI::Core
