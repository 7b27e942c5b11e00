#pragma once
// The two messages handed to the platform's performance-tuning service,
// with their enumerations as the game's descriptor numbers them.

#include <cstdint>

namespace Vellgate::App::Device {

enum class Screen : std::int32_t { Invalid = 0, Ingame = 1, Menu = 2, Loading = 3 };
enum class GraphicsQuality : std::int32_t { Invalid = 0, Lowquality = 1, Highquality = 2 };

struct Annotation {
    Screen screen = Screen::Invalid; // field 1
};

struct FidelityParams {
    GraphicsQuality graphicsQuality = GraphicsQuality::Invalid; // field 1
};

enum class LoadingState : std::int32_t { Unknown = 0, ColdStart = 1 };

struct LoadingTimeMetadata {
    LoadingState state = LoadingState::Unknown;
};

} // namespace Vellgate::App::Device
