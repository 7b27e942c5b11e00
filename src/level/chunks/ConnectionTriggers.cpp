/*
 * Turns an exit's settings into either an immediate call or listeners waiting on its triggers. The
 * spawn side is handled first, because the despawn side must know whether a listener was just
 * placed on a trigger that both may share. The callbacks are moved into the listeners, which keep
 * plain pointers to trigger and runner, so both must outlive the armed trigger.
 */
#include "level/chunks/ConnectionTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/ITrackRunner.h"

#include <utility>

namespace Vellgate::Level {

bool ConnectionTriggers::IsRunner(Engine::Collider& entered, const ITrackRunner* runner) {
    Engine::SceneObject* object = entered.sceneObject();
    return object && object->GetComponent<ITrackRunner>() == runner;
}

void ConnectionTriggers::SetUp(const ConnectionConfig& exit, const ITrackRunner* runner,
                               std::function<void()> spawnNext, std::function<void()> despawnAlternatives) {
    AutoTriggerReference* spawnTrigger = exit.spawnTriggerReference();
    const bool spawnsAtOnce = exit.autoSpawnConnection() || !spawnTrigger;
    if (spawnsAtOnce) {
        if (spawnNext) spawnNext();
    } else {
        // Activation comes before AddListener because a trigger resets itself on becoming enabled,
        // which would drop a listener added earlier.
        spawnTrigger->sceneObject()->SetActive(true);
        spawnTrigger->Reset();
        spawnTrigger->AddListener([spawnTrigger, runner, spawn = std::move(spawnNext)](Engine::Collider& entered) {
            if (!IsRunner(entered, runner)) return;
            if (spawn) spawn();
            spawnTrigger->sceneObject()->SetActive(false);
        });
    }

    AutoTriggerReference* despawnTrigger = exit.despawnTriggerReference();
    if (!exit.despawnAlternativeConnections() || !despawnTrigger) return;
    // A shared trigger keeps the spawn listener added above; if the exit spawned at once, no
    // listener was added, so the trigger is reset to clear old ones.
    if (despawnTrigger != spawnTrigger || spawnsAtOnce) despawnTrigger->Reset();
    despawnTrigger->sceneObject()->SetActive(true);
    despawnTrigger->AddListener(
        [despawnTrigger, runner, despawn = std::move(despawnAlternatives)](Engine::Collider& entered) {
            if (!IsRunner(entered, runner)) return;
            if (despawn) despawn();
            // On a shared trigger the spawn listener has already deactivated the object, yet this
            // one still runs, since the trigger goes through its whole firing list.
            despawnTrigger->sceneObject()->SetActive(false);
        });
}

} // namespace Vellgate::Level
