/*
 * Hands the text components to the component factory and the text data types to the type registry,
 * two separate calls.
 */
#include "engine/text/TextContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"

namespace Engine {

void TextContentTypes::Register(ComponentFactory& components) {
    components.Register<Label>();
    components.Register<InputField>();
}

// Beside the two sheets this registers the records they hold: styles and materials for one,
// sprites for the other.
void TextContentTypes::RegisterTypes(TypeRegistry& registry) {
    registry.Register<TextStyle>();
    registry.Register<TextMaterial>();
    registry.Register<TextStyleSheet>();
    registry.Register<TextSprite>();
    registry.Register<TextSpriteSheet>();
}

} // namespace Engine
