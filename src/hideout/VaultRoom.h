#pragma once
// The hideout's vault room service. Least form: only its unlock.

#include "hideout/HideoutRoom.h"

namespace Vellgate::Hideout {

class VaultRoom final : public HideoutRoom {
public:
    std::string className() const override { return "VaultRoom"; }
};

} // namespace Vellgate::Hideout
