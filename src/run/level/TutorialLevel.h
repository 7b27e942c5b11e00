#pragma once
// The level of the tutorial run, the first run a new player makes. Least
// form: it differs from Level only in its kind, which the normal run's
// speed schedule reads (the speed does not rise during the tutorial); the
// tutorial feature adds the checkpoints and the rewind.

#include "run/level/Level.h"

namespace Vellgate::Run::Level {

class TutorialLevel final : public Level {
public:
    using Level::Level;
};

} // namespace Vellgate::Run::Level
