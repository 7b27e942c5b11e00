#pragma once
// The hideout's workshop service. Least form: only its unlock.

#include "hideout/HideoutRoom.h"

namespace Vellgate::Hideout {

class WorkshopRoom final : public HideoutRoom {
public:
    std::string className() const override { return "WorkshopRoom"; }
};

} // namespace Vellgate::Hideout
