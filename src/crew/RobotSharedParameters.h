#pragma once
// What the robots of one colour share (a data asset): the blueprint
// currency their levels are paid in, their colour and the material the
// research room draws a robot in while it is being researched (its
// renderers' "_Progress", "_BottomYPosition" and "_TopYPosition" say how
// far up the robot is built). It names the
// economy's blueprint kind, so the robots' registration registers it.

#include <memory>

namespace Engine {
class Material;
}
namespace Vellgate::Economy {
class RobotBlueprintParameters;
}
namespace Vellgate::Hideout {
class ColorAffinity;
}

namespace Vellgate::Crew {

class RobotSharedParameters {
public:
    Economy::RobotBlueprintParameters* _blueprintType = nullptr;
    Hideout::ColorAffinity* _colorAffinity = nullptr;
    std::shared_ptr<Engine::Material> _researchProgressMaterial;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotSharedParameters")
            .Field("_blueprintType", &RobotSharedParameters::_blueprintType)
            .Field("_colorAffinity", &RobotSharedParameters::_colorAffinity)
            .Field("_researchProgressMaterial", &RobotSharedParameters::_researchProgressMaterial);
    }
};

} // namespace Vellgate::Crew
