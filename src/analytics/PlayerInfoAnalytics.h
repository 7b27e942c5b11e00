#pragma once
// The PlayerInfo analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IPlayerInfoAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PlayerInfoAnalytics final : public IPlayerInfoAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<PlayerInfoAnalytics>& t);
};

} // namespace Vellgate::Analytics
