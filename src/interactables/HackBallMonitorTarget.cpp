/*
 * Switches a monitor between its two looks and reports to the rest of the run through two
 * callbacks held once for the whole class. Enabling puts it in the unhacked state, OnInit
 * registers its id in the run data, and a hit turns it to hacked before the follow-up action runs.
 * Either callback may be unset, and its step is then skipped.
 */
#include "interactables/HackBallMonitorTarget.h"

#include "engine/base/Guid.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "interactables/AbstractTriggerResult.h"
#include "interactables/IHackBallRunData.h"

namespace Vellgate::Interactables {

namespace {
struct MonitorTypeWide {
    HackBallMonitorTarget::RunDataProvider runData;
    HackBallMonitorTarget::HackSound hackSound;
};
MonitorTypeWide& MonitorType() {
    static MonitorTypeWide type;
    return type;
}
void ShowLook(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

HackBallMonitorTarget::HackBallMonitorTarget() : _id(Engine::Guid::NewGuid().ToString()) {}

// The looks and targets are copied as plain pointers, so they refer to the source's objects until
// OnCloned maps them; the hacked flag starts false again.
HackBallMonitorTarget::HackBallMonitorTarget(const HackBallMonitorTarget& other)
    : Obstacle(other), ballTarget(other.ballTarget), onHitTrigger(other.onHitTrigger), normal(other.normal),
      hackedLook(other.hackedLook), vfx(other.vfx), audioDefinition(other.audioDefinition),
      _id(Engine::Guid::NewGuid().ToString()) {}

void HackBallMonitorTarget::InitializeType(RunDataProvider runData, HackSound hackSound) {
    MonitorType().runData = std::move(runData);
    MonitorType().hackSound = std::move(hackSound);
}

void HackBallMonitorTarget::ResetTypeForTests() { MonitorType() = MonitorTypeWide{}; }

void HackBallMonitorTarget::SetHacked(bool isHacked) {
    // Stored before the sound callback runs, so a callback that reads hacked() gets the new state.
    _isHacked = isHacked;
    ShowLook(normal, !isHacked);
    ShowLook(hackedLook, isHacked);
    ShowLook(vfx, isHacked);
    if (MonitorType().hackSound) MonitorType().hackSound(*this);
}

void HackBallMonitorTarget::OnHit() {
    SetHacked(true);
    if (onHitTrigger) onHitTrigger->PerformAction();
}

void HackBallMonitorTarget::OnEnable() {
    Obstacle::OnEnable();
    SetHacked(false);
}

void HackBallMonitorTarget::OnInit(Run::Character::ICharacter* initCharacter) {
    Obstacle::OnInit(initCharacter);
    IHackBallRunData* data = MonitorType().runData ? MonitorType().runData() : nullptr;
    // HackBallRunData throws when a known id is added, so a repeated OnInit has to ask first;
    // asking also keeps recorded points from being replaced by -1.
    if (data && !data->HasScreenPoint(_id)) data->AddScreenPoints(_id, -1);
}

void HackBallMonitorTarget::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    ballTarget = map.Map(ballTarget);
    onHitTrigger = map.Map(onHitTrigger);
    normal = map.Map(normal);
    hackedLook = map.Map(hackedLook);
    vfx = map.Map(vfx);
}

// The registered name _hacked belongs to the hackedLook object; the _isHacked state and the id are
// not registered.
void HackBallMonitorTarget::Reflect(Engine::TypeBuilder<HackBallMonitorTarget>& t) {
    t.Name("HackBallMonitorTarget")
        .Base<Obstacle>()
        .Field("_ballTarget", &HackBallMonitorTarget::ballTarget)
        .Field("_onHitTrigger", &HackBallMonitorTarget::onHitTrigger)
        .Field("_normal", &HackBallMonitorTarget::normal)
        .Field("_hacked", &HackBallMonitorTarget::hackedLook)
        .Field("_vfx", &HackBallMonitorTarget::vfx)
        .Field("_audioDefinition", &HackBallMonitorTarget::audioDefinition);
}

} // namespace Vellgate::Interactables
