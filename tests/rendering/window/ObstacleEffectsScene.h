#pragma once
// A short piece of track drawn at 270 x 480: a low barrier with its
// jump-over trigger, a high barrier with its roll-under trigger and a kill
// floor, each with a blob shadow that the approaching runner fades in, and
// a stumble block whose pooled dust burst is played on the first frame,
// and the runner's trail as it moves up the middle lane.
// Built with the game's own obstacle and effect components; the frames
// come from a fixed clock and the particles from their fixed seeds, so
// every build draws the same frame.

#include "engine/base/Color.h"

#include <memory>

namespace Engine {
class Camera;
class IRenderBackend;
class ParticleSystem;
class RenderPipeline;
class Runtime;
class Transform;
} // namespace Engine

namespace Vellgate::Interactables {
class BlobShadowEnabler;
}

namespace ObstacleEffects {

inline constexpr int Width = 270;
inline constexpr int Height = 480;
inline constexpr double Delta = 0.125;
// Frames run before the picture: the shadows are a quarter second into
// their half-second fade.
inline constexpr int Frames = 3;
inline const Engine::Color Sky{0.4f, 0.6f, 0.9f, 1.0f};
inline const Engine::Color Ground{0.5f, 0.5f, 0.5f, 1.0f};

struct Scene {
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::RenderPipeline> pipeline;
    Engine::Camera* camera = nullptr;
    Engine::Transform* runner = nullptr;
    Vellgate::Interactables::BlobShadowEnabler* lowBarrierShadow = nullptr;
    Engine::ParticleSystem* dust = nullptr;

    Scene();
    ~Scene();
    // Builds the scene on the back end and runs the fixed frames.
    void Run(Engine::IRenderBackend& backend);
};

} // namespace ObstacleEffects
