#pragma once
// The celebration shown when a robot of one colour is won.

namespace Vellgate::Hideout {
class ColorAffinity;
}
namespace Vellgate::Onboarding {
class AbstractCelebrationFlowBase;
}

namespace Vellgate::Crew::Robots {

struct RobotCelebrationData {
    Hideout::ColorAffinity* colorAffinity = nullptr;
    Onboarding::AbstractCelebrationFlowBase* flow = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotCelebrationData")
            .Field("colorAffinity", &RobotCelebrationData::colorAffinity)
            .Field("flow", &RobotCelebrationData::flow);
    }
};

} // namespace Vellgate::Crew::Robots
