#pragma once
// The hideout's mission room service. Least form: only its unlock.

#include "hideout/HideoutRoom.h"

namespace Vellgate::Hideout {

class MissionRoom final : public HideoutRoom {
public:
    std::string className() const override { return "MissionRoom"; }
};

} // namespace Vellgate::Hideout
