#pragma once
// How a particle's picture steps through the tiles of a texture sheet over
// its life: tilesX x tilesY frames, the whole sheet or one row, at the
// frame-over-time curve (or constant) times cycleCount. The simulation does
// not read it; whoever draws the particles does.

#include "engine/base/AnimationCurve.h"

#include <cstdint>
#include <optional>

namespace Engine {

template <class T>
class TypeBuilder;

struct ParticleTextureSheetAnimation {
    enum class Animation : std::int32_t { WholeSheet = 0, SingleRow = 1 };

    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    Animation animation = Animation::WholeSheet;
    int rowIndex = 0;
    float cycleCount = 1.0f;
    // The lower of two curves when the frame is drawn between them.
    std::optional<AnimationCurve> frameOverTimeCurveMin;
    std::optional<AnimationCurve> frameOverTimeCurve;
    float frameOverTimeConstant = 0.0f;

    static void Reflect(TypeBuilder<ParticleTextureSheetAnimation>& t);
};

} // namespace Engine
