/*
 * Computes how many tokens a multiplier level costs from four tuning values, which are set through
 * Import or the reflected fields. DebugMath prints the resulting curve through the same
 * calculation the game uses.
 */
#include "run/MultiplierParameters.h"

#include "core/util/NumberExtensions.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <string>

namespace Vellgate::Run {

int MultiplierParameters::GetTokensToAdvance(int currentMultiplier) const {
    const float raw = _start + _increase * static_cast<float>(currentMultiplier);
    // With start 10, increase 2.5 and caps 5 and 30, level 1 gives 12.5 and so 12, level 3 gives
    // 17.5 and so 18, and level 10 gives 35, cut to 30. The lower cap is applied last, so it wins
    // if the caps cross.
    const float capped = std::max(static_cast<float>(_minCap), std::min(static_cast<float>(_maxCap), raw));
    return Core::Util::NumberExtensions::RoundToInt(capped);
}

void MultiplierParameters::Import(float start, float increase, int minCap, int maxCap) {
    _start = start;
    _increase = increase;
    _minCap = minCap;
    _maxCap = maxCap;
}

void MultiplierParameters::DebugMath() const {
    std::string text = "MultiplierMath:\n";
    for (int level = 1; level < 50; ++level)
        text += std::to_string(level) + "to" + std::to_string(level + 1) + ":" +
                std::to_string(GetTokensToAdvance(level)) + "\n";
    Engine::Console::Log(text);
}

void MultiplierParameters::Reflect(Engine::TypeBuilder<MultiplierParameters>& t) {
    t.Name("MultiplierParameters")
        .Field("_start", &MultiplierParameters::_start)
        .Field("_increase", &MultiplierParameters::_increase)
        .Field("_minCap", &MultiplierParameters::_minCap)
        .Field("_maxCap", &MultiplierParameters::_maxCap);
}

} // namespace Vellgate::Run
