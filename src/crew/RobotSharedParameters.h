#pragma once
// What the robots of one colour share (a data asset): the blueprint
// currency their levels are paid in and their colour. It names the
// economy's blueprint kind, so the robots' registration registers it.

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

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotSharedParameters")
            .Field("_blueprintType", &RobotSharedParameters::_blueprintType)
            .Field("_colorAffinity", &RobotSharedParameters::_colorAffinity);
    }
};

} // namespace Vellgate::Crew
