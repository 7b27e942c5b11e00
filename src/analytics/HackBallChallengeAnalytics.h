#pragma once
// The HackBallChallenge analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IHackBallChallengeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class HackBallChallengeAnalytics final : public IHackBallChallengeAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<HackBallChallengeAnalytics>& t);
};

} // namespace Vellgate::Analytics
