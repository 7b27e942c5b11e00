#pragma once
// The component of a city's loading scene ("Scenes/Cities/{0}Load") that
// holds the city's loading background image. Unload releases the image
// and unloads the scene that holds the container; nothing when none is
// loaded.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Object;
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {

class LoadingBackgroundContainer : public Engine::Behaviour {
public:
    // The loading image (an asset reference); may be null.
    const Engine::Object* loadImage = nullptr;

    static void Unload();

    static void Reflect(Engine::TypeBuilder<LoadingBackgroundContainer>& t);
};

} // namespace Vellgate::Level
