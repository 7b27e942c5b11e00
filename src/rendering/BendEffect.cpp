/*
 * Writes a two-axis bend into one global shader vector, either in a single call or through a
 * coroutine that steps it. Both ways stop this object's own blend first, so two routines of one
 * instance never compete for the global. The destructor stops it too, because the coroutine uses
 * the instance's members.
 */
#include "rendering/BendEffect.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Shader.h"
#include "engine/routines/Routine.h"
#include "engine/routines/YieldValue.h"

namespace Vellgate::Rendering {

namespace {

Engine::Vector4 Multiplier(Engine::Vector2 bend) {
    return {bend.x * BendEffect::Scale, bend.y * BendEffect::Scale, 0.0f, 0.0f};
}

} // namespace

int BendEffect::bendMultiplier() {
    static const int id = Engine::Shader::PropertyToID("_BendMultiplier");
    return id;
}

BendEffect::~BendEffect() { StopBlend(); }

void BendEffect::StopBlend() {
    if (_blend) Core::App::RoutineUtil::StopRoutine(_blend);
    _blend = Engine::RoutineHandle();
}

void BendEffect::ApplyBend(bool active) {
    StopBlend();
    Engine::Shader::SetGlobalVector(bendMultiplier(), active ? Multiplier(_bend) : Engine::Vector4(0.0f));
}

void BendEffect::ApplyBendGradually(float time) {
    StopBlend();
    // A blend over no time is the bend itself; writing nothing would keep
    // whatever bend came before.
    if (!(time > 0.0f)) {
        ApplyBend(true);
        return;
    }
    _blend = Core::App::RoutineUtil::StartRoutine(Blend(time));
}

Engine::Routine BendEffect::Blend(float time) {
    const Engine::Vector4 current = Engine::Shader::GetGlobalVector(bendMultiplier());
    // The global holds scaled figures, so they are divided back: 0.002 / 0.001 gives a starting
    // bend of 2.
    const Engine::Vector2 start{current.x / Scale, current.y / Scale};
    float timer = 0.0f;
    while (timer < time) {
        timer += Engine::Time::deltaTime();
        const float t = Engine::Clamp01(timer / time);
        // With start 2, _bend 6 and half the time gone, this writes 4 x 0.001 = 0.004.
        Engine::Shader::SetGlobalVector(bendMultiplier(), Multiplier(start + (_bend - start) * t));
        co_yield Engine::Yield::EndOfFrame;
    }
    _blend = Engine::RoutineHandle();
}

void BendEffect::Reflect(Engine::TypeBuilder<BendEffect>& t) {
    t.Name("BendEffect").Field("_bend", &BendEffect::_bend);
}

} // namespace Vellgate::Rendering
