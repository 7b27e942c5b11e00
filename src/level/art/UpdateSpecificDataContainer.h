#pragma once
// The component of a city's data scene ("Scenes/Cities/{0}Data") that
// holds the release bundle the composition root binds.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class UpdateSpecificData;

class UpdateSpecificDataContainer : public Engine::Behaviour {
public:
    UpdateSpecificData* updateSpecificData() const { return _updateSpecificData; }

    UpdateSpecificData* _updateSpecificData = nullptr;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificDataContainer>& t);
};

} // namespace Vellgate::Level::Art
