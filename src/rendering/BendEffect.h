#pragma once
// Data asset: one bend look of the curved world (the game's default, the
// intro cinematic's override). The global "_BendMultiplier" always holds
// (bend.x x 0.001, bend.y x 0.001, 0, 0); the engine's one bend function
// reads it, so physics, collisions and culling stay unbent.
//
// ApplyBend writes at once (zeros when not active). ApplyBendGradually
// blends from the current global to this asset's bend over time game
// seconds of the engine's scaled frame time, on the global routine runner
// (an asset cannot run routines itself), one step at the end of every
// frame; the step that crosses time lands exactly on the bend. A time of 0
// or less applies the bend at once. Each asset stops only its own running
// blend: another asset's instant write is overwritten by this blend's next
// steps until it ends.

#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"

#include <string>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class BendEffect {
public:
    static constexpr float Scale = 0.001f;

    explicit BendEffect(std::string assetName = {}) : name(std::move(assetName)) {}
    ~BendEffect();
    BendEffect(const BendEffect&) = delete;
    BendEffect& operator=(const BendEffect&) = delete;

    std::string name;
    Engine::Vector2 _bend{0.0f, 0.0f};

    void ApplyBend() { ApplyBend(true); }
    void ApplyBend(bool active);
    void ApplyBendGradually(float time);
    bool isBlending() const { return static_cast<bool>(_blend); }

    static int bendMultiplier();

    static void Reflect(Engine::TypeBuilder<BendEffect>& t);

private:
    void StopBlend();
    Engine::Routine Blend(float time);

    Engine::RoutineHandle _blend;
};

} // namespace Vellgate::Rendering
