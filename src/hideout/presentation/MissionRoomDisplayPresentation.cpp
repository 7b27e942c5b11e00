/*
 * Turns the state of the missions into three bars under three anchors. Entering the state empties
 * the anchors, asks the provider for the mission service, reduces its missions to three flags and
 * picks a template for each anchor from them. The choice is made once per entry, so a mission that
 * changes later shows only when the state is entered again. The provider is shared by all
 * instances and has to be set before the entry that should use it.
 */
#include "hideout/presentation/MissionRoomDisplayPresentation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hideout/RoomEffectsStateKey.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"

#include <utility>

namespace Vellgate::Hideout::Presentation {

namespace {
// A function-local static is built on first use, so the provider does not depend on the
// initialization order of other translation units.
Engine::Provider<Missions::MissionService>& MissionBarsService() {
    static Engine::Provider<Missions::MissionService> provider;
    return provider;
}
} // namespace

// Affects later entries only; bars already placed stay as they are.
void MissionRoomDisplayPresentation::InitializeType(Engine::Provider<Missions::MissionService> missions) {
    MissionBarsService() = std::move(missions);
}

// An empty provider makes OnEnteredState fall back to idle bars.
void MissionRoomDisplayPresentation::ResetTypeForTests() { MissionBarsService() = nullptr; }

// Order decides: ready is tested before running, and startable matters only while something runs.
// For example ready = false, running = true, startable = true gives Idle, InProgress, InProgress;
// with ready = true the same input gives Ready three times.
MissionRoomDisplayPresentation::Bars MissionRoomDisplayPresentation::BarsFor(bool ready, bool running, bool startable) {
    if (ready) return {Bar::Ready, Bar::Ready, Bar::Ready};
    if (running) return {startable ? Bar::Idle : Bar::InProgress, Bar::InProgress, Bar::InProgress};
    return {Bar::Idle, Bar::Idle, Bar::Idle};
}

// Reduces the service to the three flags of BarsFor. Null entries in the mission list count as not
// running, and one running mission is enough.
MissionRoomDisplayPresentation::Bars MissionRoomDisplayPresentation::BarsOf(const Missions::MissionService& missions) {
    bool running = false;
    for (const auto& mission : missions.currentMissions())
        running = running || (mission && mission->hasBeenStarted() && !mission->onCooldown());
    return BarsFor(missions.canClaimMission(), running, missions.canStartMission());
}

// Goes by the anchors' children and not by remembered copies, so whatever hangs under an anchor is
// destroyed, including objects placed there by hand.
void MissionRoomDisplayPresentation::ClearAnchors() {
    for (Engine::Transform* anchor : anchors()) {
        if (!anchor) continue;
        // From the last child to the first, so the remaining indices stay valid even if destroying
        // a child takes it out of the list at once.
        for (int i = anchor->childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(anchor->GetChild(i)->sceneObject());
    }
}

void MissionRoomDisplayPresentation::OnEnteredState() {
    // Before anything can return early: entering twice in a row must not stack a second set of
    // bars, and old bars must not outlive a failed entry.
    ClearAnchors();
    const auto& provider = MissionBarsService();
    const std::shared_ptr<Missions::MissionService> missions = provider ? provider() : nullptr;
    const Bars bars = missions ? BarsOf(*missions) : BarsFor(false, false, false);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    // anchors() and Bars share one order (top, middle, bottom), so the same index pairs an anchor
    // with its bar.
    const auto all = anchors();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Engine::SceneObject* bar = bars[i] == Bar::Ready        ? _readyBarTemplate
                                   : bars[i] == Bar::InProgress ? _inProgressBarTemplate
                                                                : _idleBarTemplate;
        // A missing anchor or template leaves only its own place empty; the other bars are still
        // placed.
        if (all[i] && bar) scenes->Instantiate(*bar, all[i]);
    }
}

void MissionRoomDisplayPresentation::OnLeftState() { ClearAnchors(); }

// The anchors are remapped so that the clone fills and clears its own and not the source's. The
// templates and the state key keep their copied values. Bars cloned along with the anchors go at
// the clone's next entry or leave, as ClearAnchors removes all children.
void MissionRoomDisplayPresentation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _topBarAnchor = map.Map(_topBarAnchor);
    _middleBarAnchor = map.Map(_middleBarAnchor);
    _bottomBarAnchor = map.Map(_bottomBarAnchor);
}

void MissionRoomDisplayPresentation::Reflect(Engine::TypeBuilder<MissionRoomDisplayPresentation>& t) {
    t.Name("MissionRoomDisplayPresentation")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &MissionRoomDisplayPresentation::_stateKey)
        .Field("_idleBarTemplate", &MissionRoomDisplayPresentation::_idleBarTemplate)
        .Field("_inProgressBarTemplate", &MissionRoomDisplayPresentation::_inProgressBarTemplate)
        .Field("_readyBarTemplate", &MissionRoomDisplayPresentation::_readyBarTemplate)
        .Field("_topBarAnchor", &MissionRoomDisplayPresentation::_topBarAnchor)
        .Field("_middleBarAnchor", &MissionRoomDisplayPresentation::_middleBarAnchor)
        .Field("_bottomBarAnchor", &MissionRoomDisplayPresentation::_bottomBarAnchor)
        .Method("InitializeType", &MissionRoomDisplayPresentation::InitializeType);
}

} // namespace Vellgate::Hideout::Presentation
