#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Graphic::inheritedAlpha() const { return CanvasGroup::EffectiveAlpha(transform()); }

} // namespace Engine
