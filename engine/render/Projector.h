#pragma once
// Projects its material down its forward axis onto whatever lies within
// its box (a decal: blob shadows under obstacles). Switched with the
// component's enabled flag; a fade is the material's "_FadeMultiplier"
// (scaling its colour's alpha), so the caller hands it its own copy to
// fade. While enabled it adds a decal to each frame's draw list, the
// recorded state the headless tests read; the window draws it. The game
// registers its fields with the components content places.

#include "engine/render/EffectSourceLink.h"
#include "engine/render/IEffectSource.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {

class Material;

class Projector : public Behaviour, public IEffectSource {
public:
    Projector() = default;
    Projector(const Projector& other)
        : Behaviour(other), orthographicSize(other.orthographicSize), aspectRatio(other.aspectRatio),
          nearClipPlane(other.nearClipPlane), farClipPlane(other.farClipPlane), _material(other._material) {}
    ~Projector() override;

    float orthographicSize = 1.0f;
    float aspectRatio = 1.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 10.0f;

    const std::shared_ptr<Material>& material() const { return _material; }
    void setMaterial(std::shared_ptr<Material> value) { _material = std::move(value); }

    int effectId() const override { return instanceId(); }
    void AppendEffects(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> _material;
    EffectSourceLink _pipelineLink;
};

} // namespace Engine
