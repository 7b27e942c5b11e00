/*
 * Sends the new multiplier together with a snapshot of the character levels, read from the
 * supplied callback at the moment of the change.
 */
#include "analytics/MultiplierAnalytics.h"

#include "engine/base/TextFormatHalfEven.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void MultiplierAnalytics::OnMultiplierChanged(float newMultiplier) {
    std::string levels;
    // Without a callback the levels are sent as an empty text; levels 3, 0 and 12 give "3;0;12".
    if (_characterLevels)
        for (const int level : _characterLevels()) {
            if (!levels.empty()) levels += ';';
            levels += std::to_string(level);
        }
    LogEvent(EventIDMultiplierUpgraded,
             AnalyticsParameters{{EventParamNewMultiplier, Engine::FormatHalfEven(newMultiplier, 0)},
                                 {EventParamCharacterLevels, levels}});
}

void MultiplierAnalytics::Reflect(Engine::TypeBuilder<MultiplierAnalytics>& t) {
    t.Name("MultiplierAnalytics").Implements<IMultiplierAnalytics>();
}

} // namespace Vellgate::Analytics
