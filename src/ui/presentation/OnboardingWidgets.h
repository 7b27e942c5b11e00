#pragma once
// What the onboarding view's widgets (guides, dialog box, headline) share:
// their sounds, made from a definition name (null for an empty name or
// without a UI system, so a widget made in a test stays silent), and the
// uniform scale tween they open and close with. The tween's target is the
// transform (TweenManager::Kill(transform) stops it) and it dies with the
// transform's object; without a tween manager the scale is set at once and
// no tween is returned.

#include "engine/tween/Ease.h"

#include <memory>
#include <string>

namespace Engine {
class AnimationCurve;
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::UI::Presentation {

std::shared_ptr<Core::IUISound> CreateWidgetSound(const std::string& definition);

std::shared_ptr<Engine::Tween> ScaleWidget(Engine::Transform* target, float to, float duration, Engine::Ease ease);
std::shared_ptr<Engine::Tween> ScaleWidget(Engine::Transform* target, float to, float duration,
                                           const Engine::AnimationCurve& curve);

} // namespace Vellgate::UI::Presentation
