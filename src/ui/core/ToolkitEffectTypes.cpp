#include "ui/core/ToolkitEffectTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ClickEffect.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/GraphicAlphaPulse.h"
#include "ui/core/ScaleAndFadeGraphic.h"
#include "ui/core/TapOrHoldButton.h"
#include "ui/core/UIFadeTween.h"
#include "ui/core/UIRotateTween.h"
#include "ui/core/UIScaleTween.h"
#include "ui/core/UIStarEffect.h"

namespace Vellgate::UI::Core {

void RegisterToolkitEffectTypes(Engine::TypeRegistry& registry) {
    registry.Register<UIFadeTween>();
    registry.Register<UIScaleTween>();
    registry.Register<UIRotateTween>();
    registry.Register<GraphicAlphaPulse>();
    registry.Register<UIStarEffect>();
    registry.Register<GlowEffect>();
    registry.Register<ScaleAndFadeGraphic>();
    registry.Register<ClickEffect>();
    registry.Register<TapOrHoldButton>();
}

void RegisterToolkitEffectComponents(Engine::ComponentFactory& components) {
    components.Register<UIFadeTween>();
    components.Register<UIScaleTween>();
    components.Register<UIRotateTween>();
    components.Register<GraphicAlphaPulse>();
    components.Register<UIStarEffect>();
    components.Register<GlowEffect>();
    components.Register<ScaleAndFadeGraphic>();
    components.Register<ClickEffect>();
    components.Register<TapOrHoldButton>();
}

} // namespace Vellgate::UI::Core
