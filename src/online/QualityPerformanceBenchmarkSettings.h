#pragma once
// The on-device quality benchmark: its frame-rate threshold and switch.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct QualityPerformanceBenchmarkSettings {
    float fpsThresholdOverride = 50.0f;
    bool killSwitch = false;

    static void Reflect(Engine::TypeBuilder<QualityPerformanceBenchmarkSettings>& t);
};

} // namespace Vellgate::Online
