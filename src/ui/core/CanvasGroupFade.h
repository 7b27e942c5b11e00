#pragma once
// A canvas group's alpha from where it is to `to` over `duration` seconds
// of scaled game time along `curve`, one step a frame, exactly `to` at the
// end; nothing without a group.

#include "engine/base/AnimationCurve.h"
#include "engine/routines/Routine.h"

namespace Engine {
class CanvasGroup;
}

namespace Vellgate::UI::Core {

Engine::Routine FadeCanvasGroup(Engine::CanvasGroup* group, float to, float duration,
                                const Engine::AnimationCurve& curve);

} // namespace Vellgate::UI::Core
