#include "ui/presentation/CharacterGuide.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Presentation {

void CharacterGuide::Reflect(Engine::TypeBuilder<CharacterGuide>& t) {
    t.Name("CharacterGuide").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
