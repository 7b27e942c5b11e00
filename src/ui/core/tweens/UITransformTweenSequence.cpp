/*
 * Registers _entries, the tweens to play in order; the routine handle is run-time state and stays
 * out.
 */
#include "ui/core/tweens/UITransformTweenSequence.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::UI::Core::Tweens {

void UITransformTweenSequence::Reflect(Engine::TypeBuilder<UITransformTweenSequence>& t) {
    t.Name("UITransformTweenSequence").Field("_entries", &UITransformTweenSequence::_entries);
}

} // namespace Vellgate::UI::Core::Tweens
