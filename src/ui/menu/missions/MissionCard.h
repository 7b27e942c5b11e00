#pragma once
// The base of the mission screen's cards: the mission it stands for, the
// text service, the mission service and the UI system, set by Init; a tap
// on the card's button calls OnClicked. OnShowed is called by the screen
// after every rebuild. claimable: a mission is set and its time left is
// zero seconds or less.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
class MissionService;
} // namespace Vellgate::Hideout::Missions
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Menu::Missions {

class MissionCard : public Engine::Behaviour {
public:
    MissionCard() = default;
    MissionCard(const MissionCard& other);

    // Designer data.
    Engine::Button* _button = nullptr;

    virtual void Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                      const Localization::IStrings* strings, Hideout::Missions::MissionService* missionService,
                      Core::IUISystem* uiSystem);
    virtual void OnShowed() {}
    virtual void OnClicked() = 0;

    Hideout::Missions::MissionAssignment* assignment() const { return _assignment.get(); }
    bool claimable() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCard>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string Text(const std::string& key) const;

    std::shared_ptr<Hideout::Missions::MissionAssignment> _assignment;
    const Localization::IStrings* _strings = nullptr;
    Hideout::Missions::MissionService* _missionService = nullptr;
    Core::IUISystem* _uiSystem = nullptr;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Missions
