#pragma once
// The main camera's per-layer cull distances from the CullingDistances
// asset and the graphics quality. UpdateLayerCullDistance starts from 32
// zeros (0: the layer is culled at the far clip), writes each listed
// layer's high- or low-quality distance in list order (a later entry for a
// layer wins) and hands the array to the main camera. An entry whose layer
// is outside 0..31 logs the warning "Layer data for layer: <n> not valid."
// and is skipped. The loading step calls it once; Follow makes every
// change of the quality setting call it again.
//
// Fails: never; without an asset every layer is 0, without a main camera
// nothing is written.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"

#include <array>
#include <functional>

namespace Engine {
class Camera;
}

namespace Vellgate::Rendering {

struct CullingDistances;

class CustomCullingLayers {
public:
    CustomCullingLayers(const CullingDistances* distances, std::function<Engine::Camera*()> mainCamera,
                        std::function<bool()> highQualityGraphics);

    // Runs UpdateLayerCullDistance on every raise of changed.
    void Follow(Engine::EventView<> changed);
    void UpdateLayerCullDistance();

    static std::array<float, 32> Distances(const CullingDistances* distances, bool highQuality);

private:
    const CullingDistances* _distances;
    std::function<Engine::Camera*()> _mainCamera;
    std::function<bool()> _highQualityGraphics;
    Engine::Subscription _qualityChanged;
};

} // namespace Vellgate::Rendering
