#pragma once
// A stretch of lane drawn at 480 x 270 from the side: the runner's bending
// model leaves a ghost trail of its baked poses (three ghosts over six
// frames, so each baked mesh is baked again after it was first drawn), a
// car ahead in its lane flashes its headlight, and a matcap blender holds
// a full blend of a violet matcap on a ball. Built with the game's own components; the
// frames come from a fixed clock, so every build draws the same frame.

#include "engine/base/Color.h"

#include <memory>

namespace Engine {
class Camera;
class IRenderBackend;
class Mesh;
class RenderPipeline;
class Runtime;
class Texture;
class Transform;
} // namespace Engine

namespace Vellgate::Interactables {
class IMovingObstacleContext;
class IMovingObstacleEffects;
class SimpleMovingObstacle;
} // namespace Vellgate::Interactables

namespace Vellgate::Rendering {
class CharacterTrail;
class FlashWarning;
class MatcapBlender;
} // namespace Vellgate::Rendering

namespace CustomEffects {

inline constexpr int Width = 480;
inline constexpr int Height = 270;
inline constexpr double Delta = 0.125;
inline constexpr int Frames = 6;
// The runner's step a frame and its upper body's lean a frame (degrees).
inline constexpr float Stride = 1.2f;
inline constexpr float LeanPerFrame = 12.0f;
inline const Engine::Color Sky{0.4f, 0.6f, 0.9f, 1.0f};

struct Scene {
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::RenderPipeline> pipeline;
    std::unique_ptr<Vellgate::Interactables::IMovingObstacleContext> context;
    std::unique_ptr<Vellgate::Interactables::IMovingObstacleEffects> effects;
    Engine::Transform* runner = nullptr;
    Engine::Transform* upperBone = nullptr;
    Vellgate::Rendering::CharacterTrail* trail = nullptr;
    Vellgate::Interactables::SimpleMovingObstacle* car = nullptr;
    Vellgate::Rendering::FlashWarning* headlight = nullptr;
    Vellgate::Rendering::MatcapBlender* matcap = nullptr;
    std::unique_ptr<Engine::Texture> matcapTexture;

    Scene();
    ~Scene();
    // Builds the scene on the back end and runs the fixed frames.
    void Run(Engine::IRenderBackend& backend);
};

} // namespace CustomEffects
