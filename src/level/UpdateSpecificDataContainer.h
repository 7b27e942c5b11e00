#pragma once
// The component of a city's data scene ("Scenes/Cities/{0}Data") that
// holds the per-release data the composition root binds.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {

class UpdateSpecificData;

class UpdateSpecificDataContainer : public Engine::Behaviour {
public:
    UpdateSpecificData* updateSpecificData = nullptr;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificDataContainer>& t);
};

} // namespace Vellgate::Level
