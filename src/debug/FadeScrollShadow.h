#pragma once
// The shadow under a scroll view's top edge, while it is shown: its alpha
// follows how far the content has scrolled down, 0 at the top and 1 once
// it has moved by fadeInDistance or more; its colour stays.

#include "engine/base/MathUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::Debug {

inline void FadeScrollShadow(Engine::Image* shadow, const Engine::RectTransform* content, float fadeInDistance) {
    if (!shadow || !content || !shadow->sceneObject()->activeSelf()) return;
    Engine::Color color = shadow->color();
    color.a = Engine::InverseLerp(0.0f, fadeInDistance, content->anchoredPosition().y);
    shadow->setColor(color);
}

} // namespace Vellgate::Debug
