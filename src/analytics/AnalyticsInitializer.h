#pragma once
// Starts analytics early. Least form: it records the start; the analytics
// issue adds the analytics user id and the SDK start.

#include "analytics/IAnalyticsInitializer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AnalyticsInitializer final : public IAnalyticsInitializer {
public:
    void Initialize() override { _initialized = true; }
    bool initialized() const { return _initialized; }

    static void Reflect(Engine::TypeBuilder<AnalyticsInitializer>& t);

private:
    bool _initialized = false;
};

} // namespace Vellgate::Analytics
