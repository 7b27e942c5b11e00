#pragma once
// How an oncoming vehicle moves on once the run has stopped (the runner
// died): chosen on the first such step.

#include <cstdint>

namespace Vellgate::Interactables {

enum class ProgressSlowdownType : std::int32_t {
    NotSet = 0,
    DontSlowdown = 1,
    SlowdownOverDistance = 2,
};

} // namespace Vellgate::Interactables
