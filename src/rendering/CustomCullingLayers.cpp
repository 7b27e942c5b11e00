/*
 * Maps the asset's list to a fixed array indexed by layer and hands it to the camera. Camera and
 * quality are asked for through callbacks on each update, so a replaced camera gets its distances
 * with the next one.
 */
#include "rendering/CustomCullingLayers.h"

#include "core/logging/Log.h"
#include "engine/render/Camera.h"
#include "rendering/CullingDistances.h"

#include <fmt/format.h>

namespace Vellgate::Rendering {

namespace {

const std::shared_ptr<Core::Logging::Log>& TheLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CullingDistances");
    return log;
}

} // namespace

CustomCullingLayers::CustomCullingLayers(const CullingDistances* distances, std::function<Engine::Camera*()> mainCamera,
                                         std::function<bool()> highQualityGraphics)
    : _distances(distances), _mainCamera(std::move(mainCamera)), _highQualityGraphics(std::move(highQualityGraphics)) {}

// Subscribing applies nothing by itself, so the first update needs its own call. The callback
// captures this, so the object must not move while subscribed.
void CustomCullingLayers::Follow(Engine::EventView<> changed) {
    _qualityChanged = changed.Subscribe([this] { UpdateLayerCullDistance(); });
}

std::array<float, 32> CustomCullingLayers::Distances(const CullingDistances* distances, bool highQuality) {
    std::array<float, 32> out{};
    if (!distances) return out;
    for (const CullingData& data : distances->cullDistanceOverrides) {
        // Guards the array index below: 32 would write past the end, and a negative layer would
        // become a huge unsigned index.
        if (data.Layer < 0 || data.Layer >= 32) {
            TheLog()->Warning(fmt::format("Layer data for layer: {} not valid.", data.Layer));
            continue;
        }
        out[static_cast<std::size_t>(data.Layer)] = highQuality ? data.HighQualityDistance : data.LowQualityDistance;
    }
    return out;
}

void CustomCullingLayers::UpdateLayerCullDistance() {
    Engine::Camera* camera = _mainCamera ? _mainCamera() : nullptr;
    // An empty quality callback counts as low quality.
    const bool high = _highQualityGraphics && _highQualityGraphics();
    const std::array<float, 32> distances = Distances(_distances, high);
    if (camera) camera->setLayerCullDistances(distances);
}

} // namespace Vellgate::Rendering
