#pragma once
// How a death was answered: the analytics' kinds, which the revive popup
// reports as they are.

#include "analytics/IRevivalAnalytics.h"

namespace Vellgate::UI::Run {
using RevivalType = Analytics::RevivalType;
} // namespace Vellgate::UI::Run
