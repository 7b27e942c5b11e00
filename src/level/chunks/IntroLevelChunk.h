#pragma once
// The first chunk of a normal run. While the player is in the menu the
// runner stands in it behind the menu and its security-camera prop plays
// free idle variations; a run with the intro plays a six-second cinematic
// in timed steps; a quick start or a challenge run skips it, and the guard
// then starts chasing two seconds later. Otherwise a chunk like any other.
//
// The cinematic (ExecuteIntroSequence): each step waits until its timing,
// measured from the start in scaled seconds (0, 0.25, 0.58, 1.35, 2.075,
// 4.0, 5.0, 6.0); the steps start the runner's, the guard's and the camera
// rig's intro, fire the props' triggers, hide the hack balls, show the
// guard, hide the intro-only parts and return the rig scale to 1, put the
// runner into danger (not in a tutorial level) and finally hand the camera
// back. When the runner's intro animation ends, the stored callback runs;
// without a runner (none linked through InitIntroChunk) it runs at once,
// while the cinematic's other steps play on.
//
// Free idles (menu only, while allowed): every 7.5..15 s (drawn) the
// security camera and the runner play idle variation k; k is drawn anew
// while it equals the last one and there are two clips or more, so the
// first is never clip 0 and every one after a non-zero clip is clip 0.
// Not allowed: the routine ends after one frame.
//
// Camera: the chunk is a source of camera placements. While the player is
// in the menu it holds the camera theme selector's override with the intro
// theme (through the rig, which serves the default camera data's); the
// cinematic gives the theme back at 4.0 and a skip at once. At 6.0 it
// takes the transform selector's override with _endOfTransitionCameraSetting
// for one frame; when the runner reaches its start it takes it, a frame
// later, with _introCameraSetting. A reset, a release or the chunk's end
// gives both overrides back, so no selector keeps a chunk that is gone.
//
// Rig scale: from the screen aspect (height / width) between the lowest
// and highest supported aspect, the camera rig's scale lies between the
// two designer scales.
//
// Presentation: the menu holds the intro bend, the cinematic blends to the
// default bend over 0.25 s at 4.0 and a skip applies it at once; the
// cinematic's effects play at 0.58 (explosion, sparks, drones) and 1.35
// (tyre smoke); its sounds start at 0 and the menu's toss and idle sounds
// stop. Free idles play the variation's sound once the security camera is
// in its "RandomIdleVariation" state and the toss again at the end of its
// "Idle" state. Menu sound: the toss and idle sounds have volume 1 while
// the main menu shows (IIntroMenu) and 0 otherwise, set at each of its
// changes (never before the first). Each part comes from the process-wide
// providers; without one its steps are left out. The effects, the drones
// and the sounds' pivot are this chunk's own (_props), handed to the
// presentation and the sounds with each step.
//
// The start-position placement: when the runner reaches its start while
// the cinematic runs, the chunk lends the camera _introCameraSetting until
// the 6.0 step; after the cinematic, or after a skip, the run's camera
// keeps control (else the chunk would hold the camera for the whole run).
//
// Fails: verification on the chunk's first frame logs, through the chunk log, a missing
// idle-variation slot, an animator that is not active and enabled, and a
// missing parameter; waking, an idle variation clip named in content that
// the security camera's controller lacks. Nothing throws. Without a guard the guard's steps are
// left out; without a camera rig (none installed) its steps are too.

#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "core/values/IDataObjectSelector.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "level/chunks/LevelChunk.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class Routine;
class SceneObject;
} // namespace Engine

namespace Vellgate::Core::Camera {
struct CameraTransformData;
}

namespace Vellgate::Level {

class IIntroAudio;
class IIntroCameraRig;
class IIntroGuard;
class IIntroMenu;
class IIntroPresentation;
class IIntroRunner;
class IntroProps;

class IntroLevelChunk : public LevelChunk,
                        public Core::Values::IDataObjectProvider<const Core::Camera::CameraTransformData*> {
public:
    using CameraTransformData = Core::Camera::CameraTransformData;
    using TransformSelector = Core::Values::IDataObjectSelector<const CameraTransformData*>;

    static constexpr const char* DefaultSecurityCameraIdleVariationName = "start_sequence_hide_ball";
    static constexpr float SUVEnterTiming = 0.25f;
    static constexpr float WaitForScreenGlitchTiming = 0.58f;
    static constexpr float WaitForTruckEnterTiming = 1.35f;
    static constexpr float WaitForGuardEntryTiming = 2.075f;
    static constexpr float WaitForCameraPanDownTiming = 4.0f;
    static constexpr float WaitForGuardStartChaseTiming = 5.0f;
    static constexpr float WaitForIntroSequenceEndTiming = 6.0f;
    static constexpr float SkipIntroWaitForGuardStartChaseTiming = 2.0f;
    static constexpr const char* SecurityCameraRandomIdleVariationParameter = "RandomIdleVariation";
    static constexpr const char* ScreenGlitchParameter = "Glitch";
    static constexpr const char* SUV1StartRunParameter = "Start1";
    static constexpr const char* SUV2StartRunParameter = "Start2";
    static constexpr const char* GeneralStartRunParameter = "StartRun";
    static constexpr const char* GeneralResetParameter = "Reset";

    IntroLevelChunk() = default;
    IntroLevelChunk(const IntroLevelChunk& other);
    ~IntroLevelChunk() override;

    // The camera rig every intro chunk directs (the camera host) and the
    // camera transform selector; either may answer null.
    static void InitializeType(std::function<IIntroCameraRig*()> cameraRig,
                               std::function<TransformSelector*()> transformSelector = {});
    // The intro's look, its sounds and the menu around it (the world
    // rendering and the application); any may answer null.
    static void InitializeType(std::function<IIntroPresentation*()> presentation, std::function<IIntroAudio*()> audio,
                               std::function<IIntroMenu*()> menu);

    // Designer fields.
    Engine::Animator* _securityCameraAnimator = nullptr;
    std::vector<std::shared_ptr<const Engine::AnimatorController::Clip>> _securityCameraRandomIdleVariationClips;
    // The list as content writes it: clip names of the security camera's
    // own controller, looked up when the chunk wakes. A name it lacks keeps
    // its place (clip k stays paired with the runner's and the sounds'
    // variation k) and plays the slot's default clip.
    std::vector<std::string> _securityCameraRandomIdleVariationClipNames;
    float _minDelayBetweenFreeIdles = 7.5f;
    float _maxDelayBetweenFreeIdles = 15.0f;
    Engine::Animator* _screenAnimator = nullptr;
    Engine::Animator* _truckAnimator = nullptr;
    Engine::Animator* _vehicleAnimator_01 = nullptr;
    Engine::Animator* _vehicleAnimator_02 = nullptr;
    Engine::SceneObject* _droneSquadron = nullptr;
    Engine::SceneObject* _introSkyline = nullptr;
    Engine::SceneObject* _introSpawners = nullptr;
    // The props the presentation and the sounds act on (the template's own).
    IntroProps* _props = nullptr;
    Engine::Vector3 _minCameraIntroScale{1.0f};
    Engine::Vector3 _maxCameraIntroScale{1.0f};
    float _lowestSupportedAspect = 1.3333f;
    float _highestSupportedAspect = 2.1653f;
    Engine::AnimationCurve _scaleAnimationCurve;
    float scaleDuration = 0.0f;
    const CameraTransformData* _introCameraSetting = nullptr;
    const CameraTransformData* _endOfTransitionCameraSetting = nullptr;
    bool _enableHackBall = true;
    bool _allowFreeIdles = true;

    const Core::Values::IEventVariable<const CameraTransformData*>& dataObject() const override {
        return _transformData;
    }

    // Links the chunk to the run's runner and guard (null without one) and
    // resets the intro. tutorialLevel: no danger state, spawners hidden.
    void InitIntroChunk(IIntroRunner* runner, IIntroGuard* guard, bool tutorialLevel);
    // Plays the cinematic; onSequenceFinished (may be empty) runs when the
    // runner's intro animation ends, or at once without a runner.
    virtual void ExecuteIntroSequence(std::function<void()> onSequenceFinished);
    virtual void SkipIntro();
    void ResetIntroSequence();
    // The level is going: stops the cinematic, the skip's chase and the
    // free idles and forgets the runner and the guard.
    void ReleaseIntro();

    // The camera rig's scale for a screen aspect (height / width).
    Engine::Vector3 CameraIntroScaleForAspect(float aspect) const;
    float introSequenceTimeElapsed() const { return _introSequenceTimeElapsed; }
    float nextFreeIdleThresholdTime() const { return _nextFreeIdleThresholdTime; }
    int lastFreeIdleIndex() const { return _lastFreeIdleIndex; }
    bool freeIdlesRunning() const { return static_cast<bool>(_idleVariationsRoutine); }
    // Logs (through the chunk log) every missing slot, inactive animator or parameter.
    void VerifyAnimators();

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine IntroSequenceTransition();
    Engine::Routine SkipIntroRoutine();
    Engine::Routine RandomIdleVariationEnumerator();
    Engine::Routine NextFrame(std::function<void()> action);
    static Engine::Routine WaitUntilFromStart(float start, float timing);
    void PlayFreeIdleAnimation();
    void ResolveIdleVariationClips();
    void ApplyScaleFromAspect();
    void CharacterReachedGameStartPosition();
    void StopRoutines();
    IIntroCameraRig* cameraRig() const;
    static IIntroPresentation* presentation();
    static IIntroAudio* audio();
    static IIntroMenu* menu();
    void EvaluateMenuSound();
    static TransformSelector* transformSelector();
    void TakeTransformOverride(const CameraTransformData* data);
    void GiveTransformOverrideBack();
    void SetThemeOverride(bool active);
    void Fire(Engine::Animator* animator, const char* trigger);
    void VerifyParameter(Engine::Animator* animator, const char* parameter);

    IIntroRunner* _runner = nullptr;
    IIntroGuard* _guard = nullptr;
    bool _tutorialLevel = false;
    float _introSequenceTimeElapsed = 0.0f;
    float _timeSinceLastFreeIdle = 0.0f;
    float _nextFreeIdleThresholdTime = 0.0f;
    int _lastFreeIdleIndex = 0;
    std::shared_ptr<Engine::AnimatorOverrideController> _securityCameraAnimatorOverride;
    Engine::RoutineHandle _idleVariationsRoutine;
    Engine::RoutineHandle _introSequenceTransitionRoutine;
    Engine::RoutineHandle _skipintroSequenceRoutine;
    std::function<void()> _onIntroSequenceFinishedAction;
    Engine::Subscription _introEnded;
    Engine::Subscription _menuChanged;
    Core::Values::EventVariable<const CameraTransformData*> _transformData{nullptr};
    bool _themeOverride = false;
};

} // namespace Vellgate::Level
