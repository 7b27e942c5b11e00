#pragma once
// Which clock a wait of the run counts on (core's TimeMode, named here for
// the run's waits).

#include "core/app/TimeMode.h"

namespace Vellgate::Run::Level {

using TimeMode = Core::App::TimeMode;

} // namespace Vellgate::Run::Level
