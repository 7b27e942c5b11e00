#pragma once
// The component of a city's loading scene ("Scenes/Cities/{0}Load") that
// holds the city's loading background (a sprite, by asset path). Unload
// lets go of the image and unloads the scene that holds the container;
// without a container it does nothing.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Art {

class LoadingBackgroundContainer : public Engine::Behaviour {
public:
    const std::string& loadImage() const { return _loadImage; }

    static void Unload();

    std::string _loadImage;

    static void Reflect(Engine::TypeBuilder<LoadingBackgroundContainer>& t);
};

} // namespace Vellgate::Level::Art
