#pragma once
// The Tutorial analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ITutorialAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TutorialAnalytics final : public ITutorialAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<TutorialAnalytics>& t);
};

} // namespace Vellgate::Analytics
