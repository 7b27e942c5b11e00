#pragma once
// One skin of a crew character: the runner model it shows. Least form: the
// model template; the crew issue adds the skin's other parameters.

namespace Engine {
class SceneObject;
}

namespace Vellgate::Crew {

struct CharacterSkinParameters {
    Engine::SceneObject* characterModelTemplate = nullptr;
};

} // namespace Vellgate::Crew
