#pragma once
// The SinglePlayerLeaderboard analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ISinglePlayerLeaderboardAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SinglePlayerLeaderboardAnalytics final : public ISinglePlayerLeaderboardAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardAnalytics>& t);
};

} // namespace Vellgate::Analytics
