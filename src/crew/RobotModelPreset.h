#pragma once
// How a robot's model is assembled from the shared model kit, by part id:
// the set, the base within the set, the base's shape (informational: the
// build uses the base's own shape) and, for each gadget spawner of the
// shape in order, the chosen part. The robot model generator builds it.

#include <string>
#include <vector>

namespace Vellgate::Crew {

struct RobotModelPreset {
    std::string set;
    std::string baseId = "0";
    std::string shapeId = "0";
    std::vector<std::string> gadgetIds;

    std::string ToString() const {
        std::string gadgets;
        for (const std::string& gadget : gadgetIds)
            gadgets += (gadgets.empty() ? "" : ",") + gadget;
        return "set=" + set + " base=" + baseId + " shape=" + shapeId + " gadgets=[" + gadgets + "]";
    }
    friend bool operator==(const RobotModelPreset&, const RobotModelPreset&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotModelPreset")
            .Field("set", &RobotModelPreset::set)
            .Field("baseId", &RobotModelPreset::baseId)
            .Field("shapeId", &RobotModelPreset::shapeId)
            .Field("gadgetIds", &RobotModelPreset::gadgetIds);
    }
};

} // namespace Vellgate::Crew
