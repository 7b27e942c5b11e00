/*
 * Maps each City value to a fixed name and registers the enum for reflection through that same
 * function, so the two sets of names cannot drift apart.
 */
#include "level/generation/City.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level {

std::string_view CityName(City city) {
    switch (city) {
    case City::NewYork:
        return "NewYork";
    case City::Tokyo:
        return "Tokyo";
    case City::Rio:
        return "Rio";
    case City::London:
        return "London";
    }
    // Reached only by a value outside the four enumerators, such as a cast 7.
    return "NewYork";
}

void RegisterCity(Engine::TypeRegistry& registry) {
    registry.Register<City>([](Engine::TypeBuilder<City>& t) {
        t.Name("City");
        for (City city : AllCities)
            t.Value(std::string(CityName(city)), city);
    });
}

} // namespace Vellgate::Level
