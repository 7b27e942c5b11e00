/*
 * Turns the image's texel rectangle into fractions of its texture and hands them to the material,
 * frame by frame, so a changed sprite or texture is picked up without a notice.
 */
#include "ui/presentation/PackedSpriteHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Presentation {

int PackedSpriteHelper::rectID() {
    static const int id = Engine::Shader::PropertyToID(SpriteRectProperty);
    return id;
}

void PackedSpriteHelper::Awake() { _image = sceneObject()->GetComponent<Engine::Image>(); }

void PackedSpriteHelper::UpdateSpriteRect() {
    // The image is null until Awake has found one, and stays null on an object without an image.
    if (!_image || !_image->material() || !_image->texture()) return;
    const Engine::Texture& texture = *_image->texture();
    // A texture without texels has no place to name.
    if (texture.width() <= 0 || texture.height() <= 0) return;
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    // For a sprite at x 128 to 192 and y 0 to 64 in a 512 x 256 texture this gives (0.25, 0,
    // 0.375, 0.25).
    const Engine::Rect r = _image->textureRect();
    _image->material()->SetVector(rectID(), Engine::Vector4(r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h));
}

// A copy takes the image of its own object when it wakes.
std::unique_ptr<Engine::Component> PackedSpriteHelper::Clone() const {
    return std::unique_ptr<Engine::Component>(new PackedSpriteHelper(*this));
}

void PackedSpriteHelper::Reflect(Engine::TypeBuilder<PackedSpriteHelper>& t) {
    t.Name("PackedSpriteHelper").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
