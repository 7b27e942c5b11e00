#pragma once
// Data asset: gradients of one size packed into one texture (vertically by
// default). textures() is how many it packs; shaders find gradient k of n
// from the index and that count.

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {
class Texture;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class Texture2DAtlas {
public:
    explicit Texture2DAtlas(std::string assetName = {}) : name(std::move(assetName)) {}

    std::string name;
    Engine::Vector2 _textureDimensions{0.0f, 0.0f};
    bool _packVertically = true;
    std::vector<const Engine::Texture*> _textures;
    const Engine::Texture* _atlas = nullptr;
    // The number of packed gradients when the textures themselves are not
    // loaded (content names only how many the atlas holds).
    int _textureCount = 0;

    Engine::Vector2 textureDimensions() const { return _textureDimensions; }
    const Engine::Texture* atlas() const { return _atlas; }
    int textures() const { return _textures.empty() ? _textureCount : static_cast<int>(_textures.size()); }
    // Null outside the list.
    const Engine::Texture* GetTexture(int index) const;

    static void Reflect(Engine::TypeBuilder<Texture2DAtlas>& t);
};

} // namespace Vellgate::Rendering
