#pragma once
// The named styles a label's <style=name> tags refer to, as the game's
// content defines them: each style is a piece of markup read where the tag
// opens (opening, e.g. "<color=#3FD6C8>") and one read where it closes
// (closing, "</color>"), by the label's one rich-text reader. A style
// therefore changes whatever tags can (colour, size, inline sprites).
//
// Fails: the load check refuses a sheet with a style without a name, two
// styles of one name, or a style whose markup holds style tags (a style
// is never defined through another), with InvalidDataError naming the
// style.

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

class TextStyleSheet {
public:
    std::vector<TextStyle> styles;

    // The style of that exact name, or null.
    const TextStyle* Find(std::string_view name) const;
    // Throws InvalidDataError for the first problem the header names.
    void Check() const;

    static void Reflect(TypeBuilder<TextStyleSheet>& t);
};

} // namespace Engine
