#pragma once
// The function that tells which city's data scene this launch loaded; read
// at each call, so a consumer made before the city was chosen still sees
// the chosen one.

#include "level/generation/City.h"

#include <functional>

namespace Vellgate::Level {

using LoadedCityProvider = std::function<City()>;

} // namespace Vellgate::Level
