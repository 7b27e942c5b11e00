#pragma once
// The mission room's three bars, a room state presentation: entering its
// state clears the top, middle and bottom anchors and places the bars;
// leaving clears them.
// - A claimable mission: the ready bar on all three (it wins over running
//   ones).
// - Else a running mission (started, not on cooldown): the top anchor gets
//   the idle bar when a mission can start, else an in-progress bar; the
//   middle and bottom get in-progress bars.
// - Else the idle bar on all three.
// The mission service comes through InitializeType; without one the bars
// are idle.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "hideout/IEffectsStatePresentation.h"

#include <array>

namespace Engine {
class CloneMap;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout::Missions {
class MissionService;
}

namespace Vellgate::Hideout::Presentation {

class MissionRoomDisplayPresentation final : public Engine::Behaviour, public IEffectsStatePresentation {
public:
    enum class Bar { Idle, InProgress, Ready };
    // The bars of the top, middle and bottom anchors.
    using Bars = std::array<Bar, 3>;

    RoomEffectsStateKey* _stateKey = nullptr;
    Engine::SceneObject* _idleBarTemplate = nullptr;
    Engine::SceneObject* _inProgressBarTemplate = nullptr;
    Engine::SceneObject* _readyBarTemplate = nullptr;
    Engine::Transform* _topBarAnchor = nullptr;
    Engine::Transform* _middleBarAnchor = nullptr;
    Engine::Transform* _bottomBarAnchor = nullptr;

    static Bars BarsFor(bool ready, bool running, bool startable);
    static Bars BarsOf(const Missions::MissionService& missions);

    const RoomEffectsStateKey* stateKey() const override { return _stateKey; }
    void OnEnteredState() override;
    void OnLeftState() override;
    void Update() override {}

    static void InitializeType(Engine::Provider<Missions::MissionService> missions);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionRoomDisplayPresentation>& t);

private:
    void ClearAnchors();
    std::array<Engine::Transform*, 3> anchors() const { return {_topBarAnchor, _middleBarAnchor, _bottomBarAnchor}; }
};

} // namespace Vellgate::Hideout::Presentation
