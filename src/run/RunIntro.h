#pragma once
// How the next run starts: with the intro chunk's sequence, skipping it, or
// behind a challenge mode's intro screen.

#include <cstdint>

namespace Vellgate::Run {

enum class RunIntro : std::int32_t {
    Normal = 0,
    Skip = 1,
    Challenge = 2,
};

} // namespace Vellgate::Run
