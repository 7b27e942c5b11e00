#pragma once
// The "new" marker of a workshop card: while enabled it follows the card's
// lock and selection. A selected card, or any card while the workshop's
// magnet onboarding is not completed, clears its unlock key's new flag in
// the save's inventory for good and hides the marker; otherwise the marker
// shows while the key is flagged new and the card is not locked.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout {
class WorkshopRoom;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Menu::Workshop {

class WorkshopUpgradeElement;

class WorkshopUpgradeNewStateController : public Engine::Behaviour {
public:
    WorkshopUpgradeNewStateController() = default;
    WorkshopUpgradeNewStateController(const WorkshopUpgradeNewStateController& other)
        : Engine::Behaviour(other), _upgrade(other._upgrade) {}

    // Designer data: the card.
    WorkshopUpgradeElement* _upgrade = nullptr;

    void Refresh();

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                               Engine::Provider<Hideout::WorkshopRoom> workshopRoom);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WorkshopUpgradeNewStateController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _lockedChanged;
    Engine::Subscription _selectedChanged;
};

} // namespace Vellgate::UI::Menu::Workshop
