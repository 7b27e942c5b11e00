#pragma once
// The backdrop gradient: settings go into the background renderer's
// property block as "_GradientATop", "_GradientABottom" (the two colours),
// "_GradientTop" and "_GradientBottom"; the block's other properties stay.
// Without a renderer nothing is drawn. Blend interpolates every colour and number linearly.

#include "engine/render/MaterialPropertyBlock.h"
#include "rendering/CameraEffect.h"
#include "rendering/SkylineSettings.h"

namespace Engine {
class MeshRenderer;
}

namespace Vellgate::Rendering {

class SkylineEffect final : public CameraEffect<SkylineSettings> {
public:
    explicit SkylineEffect(Engine::MeshRenderer* backgroundRenderer) : _renderer(backgroundRenderer) {}
    SkylineSettings Blend(const SkylineSettings& from, const SkylineSettings& to, float t) const override;
    void ApplyEffectSettings(const SkylineSettings& settings) override;

private:
    Engine::MeshRenderer* _renderer;
    // Kept so a frame's application allocates nothing once it has grown.
    Engine::MaterialPropertyBlock _propertyBlock;
};

} // namespace Vellgate::Rendering
