/*
 * Looks up inline sprites by exact name and, through the check hooked into the type's description,
 * refuses a sheet with unnamed or doubly named sprites.
 */
#include "engine/text/TextSpriteSheet.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace Engine {

const TextSprite* TextSpriteSheet::Find(std::string_view name) const {
    for (const TextSprite& sprite : sprites)
        if (sprite.name == name) return &sprite;
    return nullptr;
}

void TextSpriteSheet::Check() const {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const TextSprite& sprite = sprites[i];
        if (sprite.name.empty()) throw InvalidDataError("sprites[" + std::to_string(i) + "]: a sprite needs a name");
        // Find returns the first match, so a repeat shows by address: if entries 0 and 2 share a
        // name, entry 2 gets back entry 0.
        if (Find(sprite.name) != &sprite)
            throw InvalidDataError("sprites: two sprites are named \"" + sprite.name + "\"");
    }
}

void TextSpriteSheet::Reflect(TypeBuilder<TextSpriteSheet>& t) {
    t.Name("TextSpriteSheet").Field("sprites", &TextSpriteSheet::sprites).LoadCheck([](const TextSpriteSheet& sheet) {
        sheet.Check();
    });
}

} // namespace Engine
