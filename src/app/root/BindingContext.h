#pragma once
// What the binding steps take from the composition root: the start-up's
// checkpoint recorder (bound as a constant), the loaded-city function and
// the start-up settings.

#include "level/LoadedCityProvider.h"

#include <memory>

namespace Vellgate::App::Build {
class ILoadingStats;
}

namespace Vellgate::App::Root {

struct StartupSettings;

struct BindingContext {
    std::shared_ptr<Build::ILoadingStats> loadingStats;
    Level::LoadedCityProvider loadedCity;
    const StartupSettings* settings = nullptr;
};

} // namespace Vellgate::App::Root
