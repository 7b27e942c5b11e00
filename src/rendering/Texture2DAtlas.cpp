/*
 * Looks up packed textures by index and registers the asset's plain values by name.
 */
#include "rendering/Texture2DAtlas.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Rendering {

const Engine::Texture* Texture2DAtlas::GetTexture(int index) const {
    // Checked against the loaded list, not textures(): with a count of 3 and nothing loaded, index
    // 0 still gives null.
    if (index < 0 || index >= static_cast<int>(_textures.size())) return nullptr;
    return _textures[static_cast<std::size_t>(index)];
}

void Texture2DAtlas::Reflect(Engine::TypeBuilder<Texture2DAtlas>& t) {
    t.Name("Texture2DAtlas")
        .Field("_textureDimensions", &Texture2DAtlas::_textureDimensions)
        .Field("_packVertically", &Texture2DAtlas::_packVertically)
        .Field("_textureCount", &Texture2DAtlas::_textureCount);
}

} // namespace Vellgate::Rendering
