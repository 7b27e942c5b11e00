#pragma once
// The per-release data of a city: the data assets and templates that
// change with each release (camera defaults, art, vehicles, level
// generation, season). Least form: its name only; the level-generation
// issue adds the fields the bindings hand out.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {

class UpdateSpecificData {
public:
    static void Reflect(Engine::TypeBuilder<UpdateSpecificData>& t);
};

} // namespace Vellgate::Level
