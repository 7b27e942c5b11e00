/*
 * Draws a sprite as one overlay quad, or hands over to the base class's mesh path when a mesh
 * modifier is enabled. The quad's corners come from the base and its texture coordinates from the
 * sprite's rectangle; a fill then cuts both by the same share, so the sprite is cropped rather
 * than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/base/MathUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine {

// NaN is caught first because it compares false with both bounds and could pass through a clamp.
void Image::setFillAmount(float value) { _fillAmount = std::isnan(value) ? 0.0f : Clamp01(value); }

Rect Image::textureRect() const {
    if (_spriteRect) return *_spriteRect;
    if (!_texture) return Rect();
    return Rect(0.0f, 0.0f, static_cast<float>(_texture->width()), static_cast<float>(_texture->height()));
}

void Image::AppendQuads(const Canvas& canvas, DrawList& list) const {
    if (HasMeshModifiers()) {
        AppendMesh(canvas, list, _texture.get());
        return;
    }
    auto c = ScreenCorners(canvas);
    Vector4 uv(0.0f, 0.0f, 1.0f, 1.0f);
    // The size checks keep the divisions below from dividing by zero. A sprite from texel 64 to
    // 128 in a texture 256 wide gets u from 0.25 to 0.5.
    if (_spriteRect && _texture && _texture->width() > 0 && _texture->height() > 0) {
        const float w = static_cast<float>(_texture->width());
        const float h = static_cast<float>(_texture->height());
        uv =
            Vector4(_spriteRect->xMin() / w, _spriteRect->yMin() / h, _spriteRect->xMax() / w, _spriteRect->yMax() / h);
    }
    if (_type == Type::Filled) {
        // Filled images show the left part of the sprite.
        c[2] = c[1] + (c[2] - c[1]) * _fillAmount;
        c[3] = c[0] + (c[3] - c[0]) * _fillAmount;
        // With u from 0.25 to 0.5 and a fill of 0.5, the right edge moves to 0.375.
        uv.z = uv.x + (uv.z - uv.x) * _fillAmount;
        if (_fillAmount <= 0.0f) return;
    }
    list.overlay.push_back(OverlayQuad{c, uv, drawnColor(), _texture.get(), false});
    if (_material) {
        // The entry is given a raw pointer, so the material must stay alive until the list has
        // been drawn.
        list.overlay.back().material = _material.get();
        list.overlay.back().canvasScale = canvas.scaleFactor();
    }
}

std::unique_ptr<Component> Image::Clone() const { return std::unique_ptr<Component>(new Image(*this)); }

void Image::Reflect(TypeBuilder<Image>& t) {
    t.registry().Register<Type>([](TypeBuilder<Type>& e) {
        e.Name("Image.Type")
            .Value("Simple", Type::Simple)
            .Value("Sliced", Type::Sliced)
            .Value("Tiled", Type::Tiled)
            .Value("Filled", Type::Filled);
    });
    // Looked up first so that the type is not registered twice.
    if (!t.registry().Find<SpritePhysicsShape>()) t.registry().Register<SpritePhysicsShape>();
    t.Name("Image")
        .Base<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_type", &Image::_type)
        .Field("_fillAmount", &Image::_fillAmount)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_material", &Image::_material)
        .Field("_spritePhysicsShapes", &Image::_spritePhysicsShapes);
}

void SpritePhysicsShape::Reflect(TypeBuilder<SpritePhysicsShape>& t) {
    t.Name("SpritePhysicsShape").Field("points", &SpritePhysicsShape::points);
}

} // namespace Engine
