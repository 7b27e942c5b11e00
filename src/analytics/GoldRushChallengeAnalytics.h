#pragma once
// The GoldRushChallenge analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IGoldRushChallengeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class GoldRushChallengeAnalytics final : public IGoldRushChallengeAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<GoldRushChallengeAnalytics>& t);
};

} // namespace Vellgate::Analytics
