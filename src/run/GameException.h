#pragma once
// The game's own error for an invalid run or level state; the run core and
// the level generation raise the same one (see core/util/GameException.h).

#include "core/util/GameException.h"

namespace Vellgate::Run {

using GameException = Core::Util::GameException;

} // namespace Vellgate::Run
