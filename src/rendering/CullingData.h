#pragma once
// One render layer's cull distances (world units) for high and low
// graphics quality. A value record of CullingDistances.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

struct CullingData {
    int Layer = 0;
    float HighQualityDistance = 0.0f;
    float LowQualityDistance = 0.0f;

    static void Reflect(Engine::TypeBuilder<CullingData>& t);
};

} // namespace Vellgate::Rendering
