#pragma once
// The content check of the models the crew page shows: every skin's UI
// template must be a character model (carry a CharacterUIAnimation), which
// the crew page's presentation module casts it to. A wrong template is
// refused here, naming the skin's file, instead of an invalid cast when
// the skin is shown.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::UI::Presentation {

class CrewModelTemplateCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::UI::Presentation
