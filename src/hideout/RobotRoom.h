#pragma once
// The hideout's robot room service. Least form: only its unlock.

#include "hideout/HideoutRoom.h"

namespace Vellgate::Hideout {

class RobotRoom final : public HideoutRoom {
public:
    std::string className() const override { return "RobotRoom"; }
};

} // namespace Vellgate::Hideout
