/*
 * Plays a list of effects once per OnInit, by comparing z positions. OnInit clears _hasRun and
 * CheckDistance sets it, which also turns needsUpdate false. A despawn stops the effects but
 * leaves _hasRun as it is, so playing again takes a new OnInit.
 */
#include "rendering/DistancePlayVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

DistancePlayVFX::RunnerTransform& DistancePlayVFX::runnerTransform() {
    static RunnerTransform lookup;
    return lookup;
}

void DistancePlayVFX::InitializeType(RunnerTransform lookup) { runnerTransform() = std::move(lookup); }
void DistancePlayVFX::ResetTypeForTests() { runnerTransform() = nullptr; }

void DistancePlayVFX::Reflect(Engine::TypeBuilder<DistancePlayVFX>& t) {
    t.Name("DistancePlayVFX")
        .Base<Interactables::Obstacle>()
        .Field("_characterDistanceStart", &DistancePlayVFX::_characterDistanceStart);
}

void DistancePlayVFX::OnInit(Run::Character::ICharacter* character) {
    _characterTransform = runnerTransform() ? runnerTransform()(character) : nullptr;
    _hasRun = false;
    // Stopping has to come before the check, which may play the effects at once.
    for (VFX* effect : _vfxs)
        if (effect) effect->Stop();
    CheckDistance();
}

void DistancePlayVFX::OnUpdate(float dt, bool asLevelProgress) {
    (void)dt;
    (void)asLevelProgress;
    CheckDistance();
}

void DistancePlayVFX::CheckDistance() {
    if (_hasRun || !_characterTransform) return;
    // The difference is signed: at z 100 with a start distance of 30, the effects play once the
    // runner's z is 70 or more, even far beyond the object.
    if (transform()->position().z - _characterDistanceStart - _characterTransform->position().z > 0.0f) return;
    _hasRun = true;
    for (VFX* effect : _vfxs)
        if (effect) effect->Play(0.0f);
}

void DistancePlayVFX::OnChunkDespawned() {
    for (VFX* effect : _vfxs)
        if (effect) effect->Stop();
}

} // namespace Vellgate::Rendering
