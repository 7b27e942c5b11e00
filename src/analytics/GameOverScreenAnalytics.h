#pragma once
// The GameOverScreen analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IGameOverScreenAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class GameOverScreenAnalytics final : public IGameOverScreenAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<GameOverScreenAnalytics>& t);
};

} // namespace Vellgate::Analytics
