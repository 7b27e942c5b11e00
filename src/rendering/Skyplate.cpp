/*
 * Fades a quad over the skyline and switches the scenery behind it. Initialize must come first, as
 * it ties the plate to its setup, makes it the class-wide instance and listens for the run's end.
 * Enable and Disable then each replace the running Fade routine, which passes every step through
 * SetAlpha; the alpha stored there is where the next fade starts, so a reversal does not jump.
 */
#include "rendering/Skyplate.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "rendering/FogEffect.h"
#include "rendering/IWorldRun.h"
#include "rendering/SkylineSetup.h"

namespace Vellgate::Rendering {

namespace {

// Shared by all plates. The instance pointer owns nothing and is cleared by the destructor of the
// plate it names.
struct TypeState {
    Skyplate* instance = nullptr;
    Engine::Event<Skyplate&> instanceCreated;
    std::function<IWorldRun*()> worldRun;
};

TypeState& State() {
    static TypeState state;
    return state;
}

IWorldRun* WorldRun() { return State().worldRun ? State().worldRun() : nullptr; }

// The static keeps the id, so the name is looked up once and not on every fade step.
int ColorId() {
    static const int id = Engine::Shader::PropertyToID("_Color");
    return id;
}

} // namespace

Skyplate::Skyplate(const Skyplate& other)
    : Engine::Behaviour(other), _quad(other._quad), _meshRenderer(other._meshRenderer) {}

std::unique_ptr<Engine::Component> Skyplate::Clone() const {
    return std::unique_ptr<Engine::Component>(new Skyplate(*this));
}

void Skyplate::OnCloned(const Engine::CloneMap& map) {
    _quad = map.Map(_quad);
    _meshRenderer = map.Map(_meshRenderer);
}

Skyplate::~Skyplate() {
    // A plate that has already been replaced must not clear its successor.
    if (State().instance == this) State().instance = nullptr;
}

void Skyplate::InitializeType(std::function<IWorldRun*()> worldRun) { State().worldRun = std::move(worldRun); }

Skyplate* Skyplate::instance() { return State().instance; }

Engine::EventView<Skyplate&> Skyplate::instanceCreated() { return State().instanceCreated.view(); }

void Skyplate::Initialize(SkylineSetup* skylineSetup) {
    State().instance = this;
    _currentlyEnabled = false;
    SetQuadVisible(false);
    _propertyBlock.Clear();
    if (IWorldRun* run = WorldRun()) _runEnded = run->worldRunEnded().Subscribe([this] { OnRunEnded(); });
    _skylineSetup = skylineSetup;
    // Published last, so a listener gets a plate with its setup in place and may start a fade at
    // once.
    State().instanceCreated.Publish(*this);
}

void Skyplate::Enable(float fadeDuration) {
    _currentlyEnabled = true;
    _lastFadeDuration = fadeDuration;
    StopCurrentFade();
    // The background goes only when the fade has completed, since a half-transparent quad would
    // show it vanish. A fade that is stopped never runs this step, so a Disable halfway finds the
    // background still on.
    _fade = StartRoutine(Fade(_currentAlpha, 1.0f, fadeDuration, [this] {
        if (_skylineSetup) _skylineSetup->SetSkylineBackgroundActive(false);
    }));
}

void Skyplate::Disable(float fadeDuration) {
    _currentlyEnabled = false;
    _lastFadeDuration = fadeDuration;
    StopCurrentFade();
    // The scenery has to be back before the quad starts to thin out.
    if (_skylineSetup) _skylineSetup->SetSkylineBackgroundActive(true);
    _fade = StartRoutine(Fade(_currentAlpha, 0.0f, fadeDuration, nullptr));
}

void Skyplate::StopCurrentFade() {
    if (_fade) StopRoutine(_fade);
    // A stopped routine does not reach its own reset at the end of Fade, so the handle is cleared
    // here and isFading turns false.
    _fade = Engine::RoutineHandle();
}

Engine::Routine Skyplate::Fade(float from, float to, float duration, std::function<void()> completed) {
    SetQuadVisible(true);
    ClearSkylineToFog();
    float t = 0.0f;
    while (true) {
        // Tested after the yield, so the final alpha is set one step before the completion runs
        // and the quad is hidden. With a duration of 2, a scale of 1 and frames of 0.5 seconds, t
        // reaches 1 on the fourth step and the fifth ends the fade.
        if (t >= 1.0f) break;
        IWorldRun* run = WorldRun();
        const float scale = run ? run->gameTimeScale() : 1.0f;
        // No fade time: done at once, without 0/0 when the game stands still.
        t = duration > 0.0f ? t + scale * Engine::Time::deltaTime() / duration : 1.0f;
        SetAlpha(from + (to - from) * Engine::Clamp01(t));
        co_yield nullptr;
    }
    if (completed) completed();
    SetQuadVisible(false);
    _fade = Engine::RoutineHandle();
}

void Skyplate::SetAlpha(float alpha) {
    // Stored before the renderer check, so fades keep their progress even on a plate without a
    // renderer.
    _currentAlpha = alpha;
    if (!_meshRenderer) return;
    Engine::Color color = Engine::Shader::GetGlobalColor(FogEffect::FogColorId());
    color.a = alpha;
    _meshRenderer->GetPropertyBlock(_propertyBlock);
    _propertyBlock.SetColor(ColorId(), color);
    _meshRenderer->SetPropertyBlock(_propertyBlock);
}

void Skyplate::SetQuadVisible(bool visible) {
    if (_quad) _quad->SetActive(visible);
}

void Skyplate::ClearSkylineToFog() {
    if (_skylineSetup && _skylineSetup->skylineCamera())
        _skylineSetup->skylineCamera()->setBackgroundColor(Engine::Shader::GetGlobalColor(FogEffect::FogColorId()));
}

void Skyplate::OnRunEnded() {
    // Stopped first, or the fade's next step would overwrite the alpha of 0 set below.
    StopCurrentFade();
    _currentlyEnabled = false;
    ClearSkylineToFog();
    if (_skylineSetup) _skylineSetup->SetSkylineBackgroundActive(true);
    SetAlpha(0.0f);
}

void Skyplate::ResetTypeForTests() {
    State().instance = nullptr;
    State().worldRun = nullptr;
}

} // namespace Vellgate::Rendering
