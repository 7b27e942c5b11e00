#pragma once
// A graphic showing a sprite, named by its asset path (empty: a plain
// coloured rectangle). Filled images show fillAmount of the sprite, kept in
// [0, 1]. Nothing here throws.

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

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

    std::unique_ptr<Component> Clone() const override;

private:
    std::string _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

} // namespace Engine
