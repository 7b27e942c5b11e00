#pragma once
// The Settings analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ISettingsAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SettingsAnalytics final : public ISettingsAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<SettingsAnalytics>& t);
};

} // namespace Vellgate::Analytics
