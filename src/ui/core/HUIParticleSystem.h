#pragma once
// Draws the particles of the particle system on its object inside the
// canvas, so they sort, mask and scale with the UI: one textured, coloured,
// rotated quad per live particle, rebuilt every frame while the system
// plays. Initializing takes the system (none: the component disables
// itself), clamps its maximum to MaxParticles, switches its own drawing
// off, sets hierarchy scaling, gives the graphic a particle material (from
// _shader, else the additive fallback) when it has none, and reads the
// texture-sheet animation (frames and frame size). When another material
// is given to the graphic, the next frame's late update initializes again.
// The particle buffer is sized once to the maximum; nothing is allocated
// per frame.

#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIVertex.h"
#include "engine/vfx/Particle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class ParticleSystem;
class Texture;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class HUIParticleSystem : public Engine::Image {
public:
    static constexpr int MaxParticles = 14000;
    static constexpr const char* FallbackShader = "UI/Particles/Additive";

    HUIParticleSystem() = default;
    HUIParticleSystem(const HUIParticleSystem& other);

    // The particle material's shader; empty: the fallback.
    std::string _shader;

    bool Initialize();
    Engine::ParticleSystem* particleSystem() const { return _pSystem; }
    const Engine::Vector4& imageUv() const { return _imageUv; }
    int textureSheetAnimationFrames() const { return _textureSheetAnimationFrames; }
    Engine::Vector2 textureSheetAnimationFrameSize() const { return _textureSheetAnimationFrameSize; }
    const std::shared_ptr<Engine::Material>& currentMaterial() const { return _currentMaterial; }
    const Engine::Texture* mainTexture() const { return _currentTexture; }

    void AppendQuads(const Engine::Canvas& canvas, Engine::DrawList& list) const override;
    std::unique_ptr<Engine::Component> Clone() const override;
    static void Reflect(Engine::TypeBuilder<HUIParticleSystem>& t);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnPopulateMesh(Engine::VertexHelper& mesh) const override;

private:
    float CanvasScale() const;

    Engine::Transform* _transform = nullptr;
    Engine::ParticleSystem* _pSystem = nullptr;
    mutable std::vector<Engine::Particle> _particles;
    mutable std::array<Engine::UIVertex, 4> _quad{};
    Engine::Vector4 _imageUv{0.0f, 0.0f, 1.0f, 1.0f};
    int _textureSheetAnimationFrames = 0;
    Engine::Vector2 _textureSheetAnimationFrameSize{0.0f};
    std::shared_ptr<Engine::Material> _currentMaterial;
    const Engine::Texture* _currentTexture = nullptr;
};

} // namespace Vellgate::UI::Core
