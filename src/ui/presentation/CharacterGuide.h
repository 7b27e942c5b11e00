#pragma once
// A character that guides the player through an onboarding step. Least form: the
// component the onboarding references hold; the presentation issue gives
// it its content.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

class CharacterGuide : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<CharacterGuide>& t);
};

} // namespace Vellgate::UI::Presentation
