#pragma once
// Registers what content may say of text: the Label component (its text,
// size and alignment; its font is the UI's to give, fonts being no content
// records) with the component factory.

namespace Engine {

class ComponentFactory;

class TextContentTypes {
public:
    static void Register(ComponentFactory& components);
};

} // namespace Engine
