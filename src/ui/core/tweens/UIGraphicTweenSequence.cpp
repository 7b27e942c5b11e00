/*
 * Registers _entries, the sequence's list of tweens; the handle of its running routine is left
 * unregistered.
 */
#include "ui/core/tweens/UIGraphicTweenSequence.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Vellgate::UI::Core::Tweens {

void UIGraphicTweenSequence::Reflect(Engine::TypeBuilder<UIGraphicTweenSequence>& t) {
    t.Name("UIGraphicTweenSequence").Field("_entries", &UIGraphicTweenSequence::_entries);
}

} // namespace Vellgate::UI::Core::Tweens
