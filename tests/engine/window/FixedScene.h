#pragma once
// The fixed scene the window tests draw at 270 x 480: a ground slab, boxes
// and a capsule on several layers (one box beyond its layer's cull
// distance), distance fog, the bend, and a bar image with a label over it.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <memory>

namespace Engine {
class Camera;
class Font;
class Image;
class Label;
class MeshRenderer;
class Canvas;
} // namespace Engine

namespace FixedScene {

inline constexpr int Width = 270;
inline constexpr int Height = 480;
inline const Engine::Color Sky{0.4f, 0.6f, 0.9f, 1.0f};
inline const Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Engine::Color Green{0.0f, 0.8f, 0.2f, 1.0f};
inline const Engine::Color Magenta{0.9f, 0.1f, 0.9f, 1.0f};
inline const Engine::Color Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline const Engine::Color Bar{0.1f, 0.1f, 0.15f, 1.0f};
inline const Engine::Vector4 BendMultiplier{0.001f, 0.0004f, 0.0f, 0.0f};

struct Scene {
    Engine::Camera* camera = nullptr;
    Engine::MeshRenderer* nearBox = nullptr;
    Engine::MeshRenderer* greenBox = nullptr;
    Engine::MeshRenderer* capsule = nullptr;
    Engine::MeshRenderer* culledBox = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::Image* bar = nullptr;
    Engine::Label* label = nullptr;
    std::shared_ptr<Engine::Font> font;
};

// Configures the Screen and the shader globals and builds the scene in the
// active scene; a RenderPipeline must be running so the canvas joins it.
Scene Build();

} // namespace FixedScene
