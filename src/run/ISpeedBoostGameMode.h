#pragma once
// A game mode that offers speed boosts (the time-trial mode): a picked-up
// speed boost starts one.

namespace Vellgate::Run {

class ISpeedBoostGameMode {
public:
    virtual ~ISpeedBoostGameMode() = default;
    virtual void ActivateSpeedBoost() = 0;
};

} // namespace Vellgate::Run
