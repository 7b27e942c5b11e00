#pragma once
// The timings of the tooltips' opening and closing (a data asset): the
// root scales in with a back-out ease and fades in, and scales out with a
// back-in ease and fades out after a delay. Each operation starts its
// tween on the active tween manager and returns it (null without one,
// when the value is set at once).

#include <memory>

namespace Engine {
class CanvasGroup;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class ToolTipAnimationSettings {
public:
    float _tooltipScaleInDuration = 0.2f;
    float _tooltipScaleInOvershoot = 2.0f;
    float _tooltipFadeInDuration = 0.1f;
    float _tooltipScaleOutDuration = 0.2f;
    float _tooltipScaleOutOvershoot = 2.0f;
    float _tooltipFadeOutDuration = 0.1f;
    float _tooltipFadeOutDelay = 0.1f;

    std::shared_ptr<Engine::Tween> ScaleIn(Engine::SceneObject& root) const;
    std::shared_ptr<Engine::Tween> FadeIn(Engine::CanvasGroup& group) const;
    std::shared_ptr<Engine::Tween> ScaleOut(Engine::SceneObject& root) const;
    std::shared_ptr<Engine::Tween> FadeOut(Engine::CanvasGroup& group) const;

    static void Reflect(Engine::TypeBuilder<ToolTipAnimationSettings>& t);
};

} // namespace Vellgate::UI::Menu
