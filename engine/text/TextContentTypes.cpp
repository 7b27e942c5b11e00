#include "engine/text/TextContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/text/Label.h"

namespace Engine {

void TextContentTypes::Register(ComponentFactory& components) { components.Register<Label>(); }

} // namespace Engine
