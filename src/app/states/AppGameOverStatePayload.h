#pragma once
// The designer data asset of the game-over state (breadcrumbs, onboarding
// keys, celebration loot). Held by the MainDataContainer of
// "Scenes/MainData". Least form: none of its field types exist yet; they
// join with the onboarding, breadcrumb and loot subsystems.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::States {

class AppGameOverStatePayload {
public:
    static void Reflect(Engine::TypeBuilder<AppGameOverStatePayload>& t);
};

} // namespace Vellgate::App::States
