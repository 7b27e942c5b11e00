#pragma once
// The named styles a label's <style=name> tags refer to, as the game's
// content defines them: each style is a piece of markup read where the tag
// opens (opening, e.g. "<color=#3FD6C8>") and one read where it closes
// (closing, "</color>"), by the label's one rich-text reader. A style
// therefore changes whatever tags can (colour, size, inline sprites).
//
// The sheet also names the text materials that <material=name> tags
// switch a span to: a material draws its span's glyphs with its own
// outline (its colour, and its width as a fraction of the text size) in
// place of the label's.
//
// Fails: the load check refuses a sheet with a style without a name, two
// styles of one name, or a style whose markup holds style tags (a style
// is never defined through another), and a material without a name, two
// materials of one name or a negative outline width, with
// InvalidDataError naming the style or material.

#include "engine/base/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;
class TypeRegistry;

struct TextStyle {
    std::string name;
    std::string opening;
    std::string closing;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TextStyle")
            .Field("name", &TextStyle::name)
            .Field("opening", &TextStyle::opening)
            .Field("closing", &TextStyle::closing);
    }
};

struct TextMaterial {
    std::string name;
    Color outlineColor = Color::Black;
    float outlineWidth = 0.0f;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TextMaterial")
            .Field("name", &TextMaterial::name)
            .Field("outlineColor", &TextMaterial::outlineColor)
            .Field("outlineWidth", &TextMaterial::outlineWidth);
    }
};

class TextStyleSheet {
public:
    std::vector<TextStyle> styles;
    std::vector<TextMaterial> materials;

    // The style of that exact name, or null.
    const TextStyle* Find(std::string_view name) const;
    // The material of that exact name, or null.
    const TextMaterial* FindMaterial(std::string_view name) const;
    // Throws InvalidDataError for the first problem the header names.
    void Check() const;

    static void Reflect(TypeBuilder<TextStyleSheet>& t);
};

} // namespace Engine
