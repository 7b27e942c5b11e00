#pragma once
// Where the tutorial benchmark's result goes: the analytics subsystem's
// benchmark analytics.

#include "analytics/IBenchmarkAnalytics.h"

namespace Vellgate::App::Device {

using IBenchmarkAnalytics = Analytics::IBenchmarkAnalytics;

} // namespace Vellgate::App::Device
