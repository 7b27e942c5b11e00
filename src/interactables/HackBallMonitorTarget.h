#pragma once
// A monitor screen beside a hack-ball track, hacked by a thrown ball. Its
// normal look shows until a ball arrives; OnHit shows the hacked look and
// its effect, then performs onHitTrigger when set. Every SetHacked, also
// the SetHacked(false) of each enabling, moves the one hack sound all
// monitors share to this monitor and plays it (InitializeType's hackSound,
// which the running game makes from the first monitor's audioDefinition;
// none without it). OnInit (its chunk set up) records the monitor in the
// run data with -1 points unless it is there already. It needs no update
// and does nothing when its chunk is entered.

#include "interactables/Obstacle.h"

#include <functional>
#include <string>

namespace Vellgate::Interactables {

class AbstractTriggerResult;
class IHackBallRunData;

class HackBallMonitorTarget : public Obstacle {
public:
    using RunDataProvider = std::function<IHackBallRunData*()>;
    // Plays the shared hack sound following the given monitor.
    using HackSound = std::function<void(HackBallMonitorTarget& monitor)>;

    HackBallMonitorTarget();
    // Designer fields only; a copy takes a new id.
    HackBallMonitorTarget(const HackBallMonitorTarget& other);

    static void InitializeType(RunDataProvider runData, HackSound hackSound = {});
    static void ResetTypeForTests();

    bool needsUpdate() const override { return false; }
    void OnChunkEntered() override {}

    void SetHacked(bool isHacked);
    void OnHit();
    bool hacked() const { return _isHacked; }
    const std::string& id() const { return _id; }

    Engine::Transform* ballTarget = nullptr;
    AbstractTriggerResult* onHitTrigger = nullptr;
    Engine::SceneObject* normal = nullptr;
    Engine::SceneObject* hackedLook = nullptr;
    Engine::SceneObject* vfx = nullptr;
    // The hack sound's audio definition (its name under the definitions).
    std::string audioDefinition;

    static void Reflect(Engine::TypeBuilder<HackBallMonitorTarget>& t);

protected:
    void OnEnable() override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::string _id;
    bool _isHacked = false;
};

} // namespace Vellgate::Interactables
