#pragma once
// The LevelGeneration analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ILevelGenerationAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class LevelGenerationAnalytics final : public ILevelGenerationAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t);
};

} // namespace Vellgate::Analytics
