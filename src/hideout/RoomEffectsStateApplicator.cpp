/*
 * Drives the presentations on a room's model from the room's state machine. Binding applies the
 * current key and subscribes to two events: key changes go to ApplyState, which swaps the active
 * set, and one-shots go to PlaySingle, which leaves that set alone. Both find their presentations
 * through Select, and Update then runs whatever ApplyState last stored.
 */
#include "hideout/RoomEffectsStateApplicator.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/IEffectsStatePresentation.h"
#include "hideout/RoomEffectsStateMachine.h"

namespace Vellgate::Hideout {

namespace {

const Core::Logging::Log& ApplicatorLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("RoomEffectsStateApplicator");
    return *log;
}

} // namespace

RoomEffectsStateApplicator::RoomEffectsStateApplicator() = default;

// A copy presents nothing and follows no machine until it is bound.
RoomEffectsStateApplicator::RoomEffectsStateApplicator(const RoomEffectsStateApplicator& other)
    : Engine::Behaviour(other), _presentations(other._presentations) {}

RoomEffectsStateApplicator::~RoomEffectsStateApplicator() = default;

void RoomEffectsStateApplicator::setEffectsStateMachine(RoomEffectsStateMachine* machine) {
    // A null machine is ignored too, so a binding cannot be undone or replaced through this
    // setter.
    if (_effectsStateMachine || !machine) return;
    _effectsStateMachine = machine;
    // Changes are raised only when a different key is written, so the key already set has to be
    // applied by hand.
    ApplyState(machine->stateKey().value());
    _stateChanged =
        machine->stateKey().onChanged().Subscribe([this](const RoomEffectsStateKey* const& key) { ApplyState(key); });
    _triggeredOnce =
        machine->stateTriggeredOnce().Subscribe([this](const RoomEffectsStateKey* key) { PlaySingle(key); });
}

// Keys match by address, not by content, since a key is identified by the asset itself. Empty list
// entries are skipped silently, and the result keeps list order.
std::vector<IEffectsStatePresentation*> RoomEffectsStateApplicator::Select(const RoomEffectsStateKey* key) const {
    std::vector<IEffectsStatePresentation*> selected;
    for (Engine::Behaviour* component : _presentations) {
        if (!component) continue;
        auto* presentation = dynamic_cast<IEffectsStatePresentation*>(component);
        if (!presentation) {
            ApplicatorLog().Error("A listed component is not a room state presentation");
            continue;
        }
        if (presentation->stateKey() == key) selected.push_back(presentation);
    }
    return selected;
}

void RoomEffectsStateApplicator::ApplyState(const RoomEffectsStateKey* key) {
    // Leave the old state completely before entering the new one.
    const std::vector<IEffectsStatePresentation*> leaving = std::move(_lastActive);
    // The active set is emptied before any leave call, so a null key, which returns below, leaves
    // Update nothing to run.
    _lastActive.clear();
    for (IEffectsStatePresentation* presentation : leaving)
        presentation->OnLeftState();
    if (!key) return;
    _lastActive = Select(key);
    for (IEffectsStatePresentation* presentation : _lastActive)
        presentation->OnEnteredState();
}

// The selection is not stored in _lastActive, so a one-shot alone earns its presentations neither
// frame updates nor a later OnLeftState.
void RoomEffectsStateApplicator::PlaySingle(const RoomEffectsStateKey* key) {
    if (!key) return;
    for (IEffectsStatePresentation* presentation : Select(key))
        presentation->OnEnteredState();
}

void RoomEffectsStateApplicator::Update() {
    for (IEffectsStatePresentation* presentation : _lastActive)
        presentation->Update();
}

// Both callbacks capture this, so the subscriptions are given up here and not kept until
// destruction.
void RoomEffectsStateApplicator::OnDestroy() {
    _stateChanged = {};
    _triggeredOnce = {};
}

// The copy constructor takes over the list's pointers unchanged; each is passed through the map so
// that the copy drives its own components.
void RoomEffectsStateApplicator::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (Engine::Behaviour*& presentation : _presentations)
        presentation = map.Map(presentation);
}

void RoomEffectsStateApplicator::Reflect(Engine::TypeBuilder<RoomEffectsStateApplicator>& t) {
    t.Name("RoomEffectsStateApplicator")
        .Base<Engine::Behaviour>()
        .Field("_presentations", &RoomEffectsStateApplicator::_presentations);
}

} // namespace Vellgate::Hideout
