/*
 * Registers the layer and its two distances by name, so that code working through reflection can
 * reach them.
 */
#include "rendering/CullingData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

void CullingData::Reflect(Engine::TypeBuilder<CullingData>& t) {
    t.Name("CullingData")
        .Field("Layer", &CullingData::Layer)
        .Field("HighQualityDistance", &CullingData::HighQualityDistance)
        .Field("LowQualityDistance", &CullingData::LowQualityDistance);
}

} // namespace Vellgate::Rendering
