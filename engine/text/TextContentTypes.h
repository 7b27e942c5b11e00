#pragma once
// Registers what content may say of text: the Label component (its text,
// size and alignment; its font is the UI's to give, fonts being no content
// records) with the component factory, and the sheets of named styles and
// inline sprites (TextStyleSheet, TextSpriteSheet) labels are given, as
// data assets.

namespace Engine {

class ComponentFactory;
class TypeRegistry;

class TextContentTypes {
public:
    static void Register(ComponentFactory& components);
    static void RegisterTypes(TypeRegistry& registry);
};

} // namespace Engine
