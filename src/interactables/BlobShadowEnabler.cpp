/*
 * Turns a blob shadow projector on and off by the runner's position and recycles the material
 * copies used for fading. Awake switches the projector off and remembers its shared material;
 * Update then compares the wanted state with the projector's enabled flag and acts on a
 * difference. That flag doubles as the on/off state, so taking a copy must stay paired with
 * enabling, and returning it with disabling.
 */
#include "interactables/BlobShadowEnabler.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Shader.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "interactables/BlobShadowMaterial.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Vellgate::Interactables {

namespace {

// Class-wide, handed over by the composition root (InitializeType).
std::function<Engine::Transform*()>& RunnerTransform() {
    static std::function<Engine::Transform*()> provider;
    return provider;
}

// Spare copies per shared material, for the application's life. Looked up
// only, never walked.
std::map<const Engine::Material*, std::vector<std::shared_ptr<Engine::Material>>>& MaterialPool() {
    static std::map<const Engine::Material*, std::vector<std::shared_ptr<Engine::Material>>> pool;
    return pool;
}

int FadeMultiplier() {
    static const int id = Engine::Shader::PropertyToID("_FadeMultiplier");
    return id;
}

} // namespace

// A spare comes back with the fade value it was released with, for example 1 after a full fade, so
// Fade has to write 0 before it counts up.
std::shared_ptr<Engine::Material> BlobShadowEnabler::Allocate(const std::shared_ptr<Engine::Material>& shared) {
    if (!shared) return nullptr;
    std::vector<std::shared_ptr<Engine::Material>>& spares = MaterialPool()[shared.get()];
    if (!spares.empty()) {
        std::shared_ptr<Engine::Material> copy = std::move(spares.back());
        spares.pop_back();
        return copy;
    }
    return std::make_shared<Engine::Material>(*shared);
}

// The caller must stop using the copy, since the next Allocate for the same shared material may
// hand it to another enabler.
void BlobShadowEnabler::Release(const std::shared_ptr<Engine::Material>& shared,
                                std::shared_ptr<Engine::Material> copy) {
    if (!shared || !copy) return;
    MaterialPool()[shared.get()].push_back(std::move(copy));
}

int BlobShadowEnabler::SpareCopies(const Engine::Material* shared) {
    // Uses find rather than [] so that asking about an unknown material adds no entry.
    const auto found = MaterialPool().find(shared);
    return found == MaterialPool().end() ? 0 : static_cast<int>(found->second.size());
}

void BlobShadowEnabler::InitializeType(std::function<Engine::Transform*()> runnerTransform) {
    RunnerTransform() = std::move(runnerTransform);
}

void BlobShadowEnabler::ResetTypeForTests() {
    RunnerTransform() = nullptr;
    MaterialPool().clear();
}

void BlobShadowEnabler::OnCloned(const Engine::CloneMap& map) { _projector = map.Map(_projector); }

bool BlobShadowEnabler::projectorOn() const { return _projector && _projector->enabled(); }

void BlobShadowEnabler::Awake() {
    if (!_projector) return;
    _projector->setEnabled(false);
    // The fallback goes in before the material is read below, so that DisableProjector can restore
    // it later.
    if (!_projector->material() && _shadowMaterial) _projector->setMaterial(_shadowMaterial->material());
    _projectorMaterial = _projector->material();
}

void BlobShadowEnabler::OnDisable() { DisableProjector(); }

void BlobShadowEnabler::Update() {
    if (!_projector) return;
    Engine::Transform* runner = RunnerTransform() ? RunnerTransform()() : nullptr;
    Engine::Transform* parent = transform()->parent();
    bool wanted = false;
    if (runner && parent) {
        const Engine::Vector3 p = parent->position();
        const Engine::Vector3 c = runner->position();
        // With the default (30, 5), an obstacle at z 130 and a runner at z 100 give 30, which
        // still counts; 6 units of height difference do not.
        wanted = p.z - c.z <= _enableDistance.x && p.y - c.y <= _enableDistance.y;
    }
    if (wanted && !projectorOn()) EnableProjector();
    else if (!wanted && projectorOn()) DisableProjector();
}

void BlobShadowEnabler::EnableProjector() {
    // The copy must be in place before Fade starts, because Fade ends at once when there is none.
    _materialInstance = Allocate(_projectorMaterial);
    _projector->setMaterial(_materialInstance);
    _projector->setEnabled(true);
    _lerpRoutine = StartRoutine(Fade());
}

void BlobShadowEnabler::DisableProjector() {
    // A projector that is already off returns here, so OnDisable after a switch-off in Update does
    // not return a copy twice.
    if (!_projector || !_projector->enabled()) return;
    // A fade left running would find the next copy in _materialInstance and write its old progress
    // into it.
    if (_lerpRoutine.IsRunning()) StopRoutine(_lerpRoutine);
    _lerpRoutine = Engine::RoutineHandle();
    Release(_projectorMaterial, std::move(_materialInstance));
    _materialInstance = nullptr;
    _projector->setMaterial(_projectorMaterial);
    _projector->setEnabled(false);
}

Engine::Routine BlobShadowEnabler::Fade() {
    if (!_materialInstance) co_return;
    _materialInstance->SetFloat(FadeMultiplier(), 0.0f);
    float accumulator = 0.0f;
    while (true) {
        co_yield nullptr;
        accumulator += Engine::Time::deltaTime();
        // Frames of 0.2 s give 0.4, 0.8 and then 1.2, clamped to 1; the write comes before the end
        // test, so the fade finishes at full strength.
        if (_materialInstance)
            _materialInstance->SetFloat(FadeMultiplier(), std::clamp(accumulator / LerpDuration, 0.0f, 1.0f));
        if (accumulator >= LerpDuration) co_return;
    }
}

void BlobShadowEnabler::Reflect(Engine::TypeBuilder<BlobShadowEnabler>& t) {
    t.Name("BlobShadowEnabler")
        .Base<Engine::Behaviour>()
        .Field("_projector", &BlobShadowEnabler::_projector)
        .Field("_enableDistance", &BlobShadowEnabler::_enableDistance)
        .Field("_shadowMaterial", &BlobShadowEnabler::_shadowMaterial);
}

} // namespace Vellgate::Interactables
