#include "analytics/HackBallChallengeAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void HackBallChallengeAnalytics::Reflect(Engine::TypeBuilder<HackBallChallengeAnalytics>& t) {
    t.Name("HackBallChallengeAnalytics").Implements<IHackBallChallengeAnalytics>();
}

} // namespace Vellgate::Analytics
