#pragma once
// The city of one launch. The enumerator's name is put into the city scene
// names ("Scenes/Cities/{0}Data" with "Tokyo"), so the names are part of
// the scene naming contract; stored and configured by name.

#include <string_view>

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Level {

enum class City {
    NewYork = 0,
    Tokyo = 1,
    Rio = 2,
    London = 3,
};

// Every city, in value order.
inline constexpr City AllCities[] = {City::NewYork, City::Tokyo, City::Rio, City::London};

std::string_view CityName(City city);
void RegisterCity(Engine::TypeRegistry& registry);

} // namespace Vellgate::Level
