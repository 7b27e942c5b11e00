#pragma once
// The hideout's research room service. Least form: only its unlock.

#include "hideout/HideoutRoom.h"

namespace Vellgate::Hideout {

class ResearchRoom final : public HideoutRoom {
public:
    std::string className() const override { return "ResearchRoom"; }
};

} // namespace Vellgate::Hideout
