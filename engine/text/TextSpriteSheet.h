#pragma once
// The pictures a label's <sprite name=...> tags place in a line of text,
// by name: each a texture (drawn whole) or, without one, a flat box of its
// colour, as the UI's images without a picture are. A sprite is as tall
// as the text size where it stands and as wide as its texture's aspect
// makes it (square without a texture); the sprite's colour tints it and
// the text's colour does not.
//
// Fails: the load check refuses a sprite without a name or two sprites of
// one name with InvalidDataError.

#include "engine/base/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;
template <class T>
class TypeBuilder;

struct TextSprite {
    std::string name;
    const Texture* texture = nullptr;
    Color color = Color::White;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TextSprite")
            .Field("name", &TextSprite::name)
            .Field("texture", &TextSprite::texture)
            .Field("color", &TextSprite::color);
    }
};

class TextSpriteSheet {
public:
    std::vector<TextSprite> sprites;

    // The sprite of that exact name, or null.
    const TextSprite* Find(std::string_view name) const;
    // Throws InvalidDataError for the first problem the header names.
    void Check() const;

    static void Reflect(TypeBuilder<TextSpriteSheet>& t);
};

} // namespace Engine
