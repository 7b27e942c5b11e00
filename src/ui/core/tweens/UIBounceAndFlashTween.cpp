#include "ui/core/tweens/UIBounceAndFlashTween.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core::Tweens {

void UIBounceAndFlashTween::Reflect(Engine::TypeBuilder<UIBounceAndFlashTween>& t) { t.Name("UIBounceAndFlashTween"); }

} // namespace Vellgate::UI::Core::Tweens
