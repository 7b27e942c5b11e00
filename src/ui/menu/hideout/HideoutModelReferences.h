#pragma once
// The hideout model's own map of its five rooms: for each, the UI element
// inside the model that marks where the room's button belongs and the
// room's effects state applicator. Room(i) walks them in the room store's
// order (vault, workshop, mission, robot, research).

#include "engine/scene/Behaviour.h"

#include <array>

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {
class RoomEffectsStateApplicator;
}

namespace Vellgate::UI::Menu::HideoutMenu {

struct RoomReferences {
    Engine::RectTransform* _uiGuide = nullptr;
    Vellgate::Hideout::RoomEffectsStateApplicator* _effectsStateApplicator = nullptr;

    void OnCloned(const Engine::CloneMap& map);
    static void Reflect(Engine::TypeBuilder<RoomReferences>& t);
};

class HideoutModelReferences : public Engine::Behaviour {
public:
    RoomReferences _vault;
    RoomReferences _workshop;
    RoomReferences _missions;
    RoomReferences _robot;
    RoomReferences _research;

    // Vault, workshop, mission, robot, research.
    std::array<const RoomReferences*, 5> rooms() const {
        return {&_vault, &_workshop, &_missions, &_robot, &_research};
    }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HideoutModelReferences>& t);
};

} // namespace Vellgate::UI::Menu::HideoutMenu
