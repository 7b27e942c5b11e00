#pragma once
// The argument of IMultiplierService::multiplierChanged: the new level.

namespace Vellgate::Run {

struct MultiplierChangedEventArgs {
    float multiplier = 0.0f;
};

} // namespace Vellgate::Run
