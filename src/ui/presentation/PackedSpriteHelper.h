#pragma once
// Tells the material of the UI image beside it where that image's sprite
// lies in its packed texture: every frame, while the image, its material
// and its texture exist, the material's "_SpriteRect" becomes (xMin / W,
// yMin / H, xMax / W, yMax / H) of the sprite's texel rectangle in the W x H
// texture, so the material's shader can work in the sprite's own 0..1
// space. Images sharing one material leave it the rectangle of the one
// updated last in the frame.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class PackedSpriteHelper : public Engine::Behaviour {
public:
    static constexpr const char* SpriteRectProperty = "_SpriteRect";
    // The shader property id of "_SpriteRect", resolved once.
    static int rectID();

    // What each frame does: writes the rectangle when all three are there.
    void UpdateSpriteRect();

    std::unique_ptr<Engine::Component> Clone() const override;
    static void Reflect(Engine::TypeBuilder<PackedSpriteHelper>& t);

protected:
    void Awake() override;
    void Update() override { UpdateSpriteRect(); }

private:
    Engine::Image* _image = nullptr;
};

} // namespace Vellgate::UI::Presentation
