#pragma once
// The Skin analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ISkinAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SkinAnalytics final : public ISkinAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<SkinAnalytics>& t);
};

} // namespace Vellgate::Analytics
