#pragma once
// A graphic showing a sprite, named by its asset path, drawn from texture
// (none: a plain coloured rectangle, as when no sprite is set). Filled images show fillAmount of the sprite, kept in
// [0, 1]. With an enabled mesh effect on its object it draws the graphic's
// modified mesh instead of its quad (the fill is then the mesh's to make).
//
// material() is the material the image is drawn with, shared (not copied)
// with every image given the same one; none means the plain UI look.
// materialForRendering() is what is really drawn: GetModifiedMaterial of
// the assigned one, a hook a derived image uses to learn the variant it is
// drawn with. A sprite packed with others into one texture names its
// rectangle there (spriteRect, in texels); textureRect() is that rectangle,
// or the whole texture when none is set, and the image samples only it.
// Nothing here throws.

#include "engine/base/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpritePhysicsShape.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

class Material;
class Texture;

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    Image() = default;

    const std::string& sprite() const { return _sprite; }
    void setSprite(std::string value) { _sprite = std::move(value); }
    Type type() const { return _type; }
    void setType(Type value) { _type = value; }
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float value);
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool value) { _preserveAspect = value; }

    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<const Texture> value) { _texture = std::move(value); }
    // The sprite's place in a packed texture; none (the default) for a
    // sprite that fills its texture.
    const std::optional<Rect>& spriteRect() const { return _spriteRect; }
    void setSpriteRect(std::optional<Rect> value) { _spriteRect = value; }
    // The sprite's rectangle inside its texture in texels: spriteRect, or
    // the whole texture (empty without one).
    Rect textureRect() const;
    // The sprite's outlines (content field "_spritePhysicsShapes"), for
    // elements that take touches only inside them.
    const std::vector<SpritePhysicsShape>& spritePhysicsShapes() const { return _spritePhysicsShapes; }
    void setSpritePhysicsShapes(std::vector<SpritePhysicsShape> value) { _spritePhysicsShapes = std::move(value); }

    const std::shared_ptr<Material>& material() const { return _material; }
    void setMaterial(std::shared_ptr<Material> value) { _material = std::move(value); }
    Material* materialForRendering() { return GetModifiedMaterial(_material.get()); }

    void AppendQuads(const Canvas& canvas, DrawList& list) const override;
    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<Image>& t);

protected:
    Image(const Image& other) = default;
    virtual Material* GetModifiedMaterial(Material* base) { return base; }

private:
    std::string _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    std::shared_ptr<const Texture> _texture;
    std::optional<Rect> _spriteRect;
    std::vector<SpritePhysicsShape> _spritePhysicsShapes;
    std::shared_ptr<Material> _material;
};

} // namespace Engine
