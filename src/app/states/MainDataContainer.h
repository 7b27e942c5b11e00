#pragma once
// The component of "Scenes/MainData" that holds the loading and game-over
// payloads, which the composition root binds (lookup in the loaded scenes).

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::States {

class AppGameOverStatePayload;
class AppLoadingStatePayload;

class MainDataContainer : public Engine::Behaviour {
public:
    AppLoadingStatePayload* loadingPayload = nullptr;
    AppGameOverStatePayload* gameOverPayload = nullptr;

    static void Reflect(Engine::TypeBuilder<MainDataContainer>& t);
};

} // namespace Vellgate::App::States
