/*
 * Registers a source with the active pipeline and takes it out again, with _joined making a
 * repeated Leave harmless.
 */
#include "engine/render/EffectSourceLink.h"

#include "engine/render/RenderPipeline.h"

namespace Engine {

void EffectSourceLink::Join(IEffectSource& source) {
    if (RenderPipeline* pipeline = RenderPipeline::active()) {
        pipeline->AddEffectSource(source);
        _joined = true;
    }
}

void EffectSourceLink::Leave(IEffectSource& source) {
    // The pipeline may have ended since Join.
    if (_joined && RenderPipeline::active()) RenderPipeline::active()->RemoveEffectSource(source);
    _joined = false;
}

} // namespace Engine
