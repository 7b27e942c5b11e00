#include "ui/core/BaseTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

Engine::TweenManager* BaseTransition::tweens() { return Engine::TweenManager::active(); }

Engine::CanvasGroup* BaseTransition::FindGroup(Engine::RectTransform& rectTransform) {
    return rectTransform.sceneObject()->GetComponentInChildren<Engine::CanvasGroup>(true);
}

void BaseTransition::SetActive(Engine::RectTransform& rectTransform, bool active) {
    rectTransform.sceneObject()->SetActive(active);
}

void BaseTransition::Reflect(Engine::TypeBuilder<BaseTransition>& t) { t.Name("BaseTransition"); }

} // namespace Vellgate::UI::Core
