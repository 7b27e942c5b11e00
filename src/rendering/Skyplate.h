#pragma once
// The sky plate over the skyline: a quad in the fog colour that fades in
// to cover the skyline (which is then hidden, the skyline camera clearing
// to the fog colour) or fades out to show it again. One current instance,
// the last one initialised; the skyline setup initialises the plate it
// makes.
//
// A fade runs on the plate itself, one step a frame in game time: its first
// step shows the quad and clears the skyline camera to the current
// "_FogColor"; every step adds game time scale x frame time / fade time
// (a fade time of 0 or less finishes on its first step) and sets the
// plate's "_Color" to the fog colour at the alpha reached; the first step
// at or past the end runs the fade's completion (a fade in hides the
// skyline background) and hides the quad. Enable and Disable replace a
// running fade and start from the alpha shown; Disable shows the skyline
// background at once. When the run ends a running fade stops, the plate is
// off with alpha 0 and the skyline background is shown.
//
// Events: the class-wide instanceCreated(plate) when a plate is
// initialised; a resumed run switches it to its saved state.

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class MeshRenderer;
class Routine;
class SceneObject;
} // namespace Engine

namespace Vellgate::Rendering {

class IWorldRun;
class SkylineSetup;

class Skyplate : public Engine::Behaviour {
public:
    Skyplate() = default;
    // A copy of a template's plate: its quad and renderer, not yet initialised.
    Skyplate(const Skyplate& other);
    ~Skyplate() override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

    // The game clock and the run's end; null: engine time, no run end.
    static void InitializeType(std::function<IWorldRun*()> worldRun);
    static Skyplate* instance();
    static Engine::EventView<Skyplate&> instanceCreated();

    Engine::SceneObject* _quad = nullptr;
    Engine::MeshRenderer* _meshRenderer = nullptr;

    void Initialize(SkylineSetup* skylineSetup);
    bool currentlyEnabled() const { return _currentlyEnabled; }
    void Enable(float fadeDuration);
    void Disable(float fadeDuration);
    void StopCurrentFade();
    float currentAlpha() const { return _currentAlpha; }
    bool isFading() const { return static_cast<bool>(_fade); }
    float lastFadeDuration() const { return _lastFadeDuration; }

    static void ResetTypeForTests();

private:
    Engine::Routine Fade(float from, float to, float duration, std::function<void()> completed);
    void SetAlpha(float alpha);
    void SetQuadVisible(bool visible);
    void ClearSkylineToFog();
    void OnRunEnded();

    bool _currentlyEnabled = true;
    float _currentAlpha = 0.0f;
    float _lastFadeDuration = 0.0f;
    SkylineSetup* _skylineSetup = nullptr;
    Engine::MaterialPropertyBlock _propertyBlock;
    Engine::RoutineHandle _fade;
    Engine::Subscription _runEnded;
};

} // namespace Vellgate::Rendering
