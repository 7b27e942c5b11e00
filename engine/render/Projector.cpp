/*
 * Turns an enabled projector into one decal entry per AppendEffects call. The pipeline link is
 * joined on enable and left on disable, and again on destruction.
 */
#include "engine/render/Projector.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

int FadeMultiplier() {
    static const int id = Shader::PropertyToID("_FadeMultiplier");
    return id;
}

} // namespace

Projector::~Projector() { _pipelineLink.Leave(*this); }

void Projector::OnEnable() { _pipelineLink.Join(*this); }

void Projector::OnDisable() { _pipelineLink.Leave(*this); }

void Projector::AppendEffects(DrawList& list) const {
    if (!_material) return;
    Color color = _material->color();
    // Alpha 0.8 with a multiplier of 0.5 gives 0.4. Unset, the multiplier would read as zero and
    // hide the decal, hence the check.
    if (_material->HasProperty(FadeMultiplier())) color.a *= _material->GetFloat(FadeMultiplier());
    // Size 2 with aspect 1.5 gives (3, 2). The material pointer is borrowed.
    list.decals.push_back(DecalDraw{transform()->localToWorldMatrix(),
                                    Vector2(orthographicSize * aspectRatio, orthographicSize), farClipPlane, color,
                                    _material.get(), sceneObject()->layer(), instanceId()});
}

} // namespace Engine
