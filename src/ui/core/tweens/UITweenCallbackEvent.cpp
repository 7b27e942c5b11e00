/*
 * Registers the two values UITween::Animate reads from each callback event: when it fires and
 * which id it reports.
 */
#include "ui/core/tweens/UITweenCallbackEvent.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core::Tweens {

void UITweenCallbackEvent::Reflect(Engine::TypeBuilder<UITweenCallbackEvent>& t) {
    t.Name("UITweenCallbackEvent")
        .Field("percentage", &UITweenCallbackEvent::percentage)
        .Field("id", &UITweenCallbackEvent::id);
}

} // namespace Vellgate::UI::Core::Tweens
