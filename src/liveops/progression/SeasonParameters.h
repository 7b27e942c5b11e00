#pragma once
// One season's designer data as reminders read it. Least form: its
// notification texts; the season-pass issue adds tracks and rewards.

#include "liveops/progression/SeasonPassStrings.h"

namespace Vellgate::LiveOps::Progression {

struct SeasonParameters {
    SeasonPassStrings strings;
};

} // namespace Vellgate::LiveOps::Progression
