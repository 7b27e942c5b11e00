/*
 * Runs the opening chunk of a run from menu idling through the cinematic, or its skip, to the
 * moment the run's camera takes over. InitIntroChunk links the runner and the guard and resets the
 * scene; ExecuteIntroSequence or SkipIntro then leaves the menu state, and ReleaseIntro stops the
 * routines and drops the links. The work is spread over routines whose handles double as state: a
 * set transition handle means the cinematic is running. The camera rig, the look, the sounds and
 * the menu come from process-wide providers that are asked again at each use, so a step does
 * without whichever is null. Two camera overrides, theme and transform, are borrowed from shared
 * selectors and have to be given back on the way out.
 */
#include "level/chunks/IntroLevelChunk.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IIntroAudio.h"
#include "level/chunks/IIntroCameraRig.h"
#include "level/chunks/IIntroGuard.h"
#include "level/chunks/IIntroMenu.h"
#include "level/chunks/IIntroPresentation.h"
#include "level/chunks/IIntroRunner.h"
#include "level/chunks/IntroProps.h"

#include <fmt/format.h>

namespace Vellgate::Level {

namespace {

// Being a function-local static, the provider is built on first use, so it can be set from
// start-up code in any order. It is empty until InitializeType fills it.
std::function<IIntroCameraRig*()>& CameraRigProvider() {
    static std::function<IIntroCameraRig*()> provider;
    return provider;
}

std::function<IntroLevelChunk::TransformSelector*()>& TransformSelectorProvider() {
    static std::function<IntroLevelChunk::TransformSelector*()> provider;
    return provider;
}

struct PresentationProviders {
    std::function<IIntroPresentation*()> presentation;
    std::function<IIntroAudio*()> audio;
    std::function<IIntroMenu*()> menu;
};

PresentationProviders& Presentation() {
    static PresentationProviders providers;
    return providers;
}

// Null has two sources here, no provider installed or a provider with nothing to give, and callers
// handle both with one pointer test.
template <class T>
T* Ask(const std::function<T*()>& provider) {
    return provider ? provider() : nullptr;
}

constexpr float DefaultBendBlendSeconds = 0.25f;
constexpr float TossFadeOutSeconds = 10.0f;
constexpr const char* IdleStateName = "Idle";

void Show(Engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

} // namespace

// Copies the designer fields and nothing of the running state: the copy has no runner, guard,
// routine handle, subscription or override controller until it wakes and is linked itself. The
// scene pointers still name the source's parts until OnCloned maps them. A new designer field has
// to be added to this list, and to OnCloned as well when it points into the scene.
IntroLevelChunk::IntroLevelChunk(const IntroLevelChunk& other)
    : LevelChunk(other), _securityCameraAnimator(other._securityCameraAnimator),
      _securityCameraRandomIdleVariationClips(other._securityCameraRandomIdleVariationClips),
      _securityCameraRandomIdleVariationClipNames(other._securityCameraRandomIdleVariationClipNames),
      _minDelayBetweenFreeIdles(other._minDelayBetweenFreeIdles),
      _maxDelayBetweenFreeIdles(other._maxDelayBetweenFreeIdles), _screenAnimator(other._screenAnimator),
      _truckAnimator(other._truckAnimator), _vehicleAnimator_01(other._vehicleAnimator_01),
      _vehicleAnimator_02(other._vehicleAnimator_02), _droneSquadron(other._droneSquadron),
      _introSkyline(other._introSkyline), _introSpawners(other._introSpawners), _props(other._props),
      _minCameraIntroScale(other._minCameraIntroScale), _maxCameraIntroScale(other._maxCameraIntroScale),
      _lowestSupportedAspect(other._lowestSupportedAspect), _highestSupportedAspect(other._highestSupportedAspect),
      _scaleAnimationCurve(other._scaleAnimationCurve), scaleDuration(other.scaleDuration),
      _introCameraSetting(other._introCameraSetting),
      _endOfTransitionCameraSetting(other._endOfTransitionCameraSetting), _enableHackBall(other._enableHackBall),
      _allowFreeIdles(other._allowFreeIdles) {}

IntroLevelChunk::~IntroLevelChunk() {
    // A chunk destroyed without its end (a scene torn down) still leaves no
    // selector pointing at it.
    GiveTransformOverrideBack();
}

// Both providers are replaced together. Leaving out the second argument installs an empty selector
// provider, which clears one set earlier.
void IntroLevelChunk::InitializeType(std::function<IIntroCameraRig*()> cameraRig,
                                     std::function<TransformSelector*()> transformSelector) {
    CameraRigProvider() = std::move(cameraRig);
    TransformSelectorProvider() = std::move(transformSelector);
}

void IntroLevelChunk::InitializeType(std::function<IIntroPresentation*()> presentation,
                                     std::function<IIntroAudio*()> audio, std::function<IIntroMenu*()> menu) {
    Presentation() = PresentationProviders{std::move(presentation), std::move(audio), std::move(menu)};
}

IIntroPresentation* IntroLevelChunk::presentation() { return Ask(Presentation().presentation); }
IIntroAudio* IntroLevelChunk::audio() { return Ask(Presentation().audio); }
IIntroMenu* IntroLevelChunk::menu() { return Ask(Presentation().menu); }

// The menu event carries no data, so the whole condition is read again at each event. With either
// side absent the volume stays as it was.
void IntroLevelChunk::EvaluateMenuSound() {
    IIntroMenu* current = menu();
    IIntroAudio* sounds = audio();
    if (!current || !sounds) return;
    sounds->SetMenuVolume(current->isMainMenuShowing() ? 1.0f : 0.0f);
}

IntroLevelChunk::TransformSelector* IntroLevelChunk::transformSelector() {
    return TransformSelectorProvider() ? TransformSelectorProvider()() : nullptr;
}

// The value is set before the chunk registers, so a selector that reads dataObject() while
// registering already finds the new placement.
void IntroLevelChunk::TakeTransformOverride(const CameraTransformData* data) {
    _transformData.setValue(data);
    if (TransformSelector* selector = transformSelector()) selector->SetOverrideDataProvider(this);
}

// Called whether or not this chunk holds the override, for example by a reset before any take, so
// the selector has to accept a provider that is not its current one.
void IntroLevelChunk::GiveTransformOverrideBack() {
    if (TransformSelector* selector = transformSelector()) selector->RemoveAsOverrideDataProvider(this);
}

// Off is passed on only by a chunk that has switched the theme on, so it cannot cancel an override
// it did not ask for. After a skip has given the theme back, for example, the call from OnDestroy
// returns at the first line and leaves the rig alone. On is passed to the rig every time.
void IntroLevelChunk::SetThemeOverride(bool active) {
    if (!active && !_themeOverride) return;
    _themeOverride = active;
    if (IIntroCameraRig* rig = cameraRig()) rig->SetIntroThemeOverride(active);
}

// The sounds belong to a process-wide provider and not to the chunk, so they are stopped
// explicitly when the chunk goes inactive.
void IntroLevelChunk::OnDisable() {
    LevelChunk::OnDisable();
    if (IIntroAudio* sounds = audio()) sounds->StopMenuSounds();
}

// The menu callback captures this chunk, so its subscription is dropped before the chunk goes.
void IntroLevelChunk::OnDestroy() {
    LevelChunk::OnDestroy();
    _menuChanged.Unsubscribe();
    GiveTransformOverrideBack();
    SetThemeOverride(false);
}

IIntroCameraRig* IntroLevelChunk::cameraRig() const { return CameraRigProvider() ? CameraRigProvider()() : nullptr; }

// The copied pointers still name the template's parts; mapped, they name the clone's own. Without
// this the clone's triggers would drive the template's animators. The loops go through pointers to
// the fields so that the fields themselves are rewritten.
void IntroLevelChunk::OnCloned(const Engine::CloneMap& map) {
    LevelChunk::OnCloned(map);
    for (Engine::Animator** animator :
         {&_securityCameraAnimator, &_screenAnimator, &_truckAnimator, &_vehicleAnimator_01, &_vehicleAnimator_02})
        *animator = map.Map(*animator);
    for (Engine::SceneObject** object : {&_droneSquadron, &_introSkyline, &_introSpawners})
        *object = map.Map(*object);
    _props = map.Map(_props);
}

// Each chunk builds its own override controller, so swapping an idle clip in it stays with this
// chunk's security camera. Without an animator or a controller the override stays null, and a free
// idle then just fires its trigger without swapping a clip.
void IntroLevelChunk::Awake() {
    LevelChunk::Awake();
    if (_securityCameraAnimator && _securityCameraAnimator->runtimeAnimatorController()) {
        _securityCameraAnimatorOverride =
            std::make_shared<Engine::AnimatorOverrideController>(_securityCameraAnimator->runtimeAnimatorController());
        _securityCameraAnimator->setOverrideController(_securityCameraAnimatorOverride);
    }
    ResolveIdleVariationClips();
}

// An empty name list leaves clips that were assigned directly untouched. Otherwise the names win
// and the clip list is rebuilt from them; it is cleared first because a clone may have copied a
// list its source had already resolved.
void IntroLevelChunk::ResolveIdleVariationClips() {
    if (_securityCameraRandomIdleVariationClipNames.empty()) return;
    const Engine::AnimatorController* controller =
        _securityCameraAnimator ? _securityCameraAnimator->runtimeAnimatorController().get() : nullptr;
    _securityCameraRandomIdleVariationClips.clear();
    for (const std::string& name : _securityCameraRandomIdleVariationClipNames) {
        std::shared_ptr<const Engine::AnimatorController::Clip> found;
        // The first clip with the name is taken; later ones of the same name are passed over.
        if (controller)
            for (const auto& clip : controller->clips)
                if (!found && clip && clip->name == name) found = clip;
        if (!found)
            log()->Error(sceneObject()->name() + " could not find an idle variation clip named " + name + ", in the " +
                             (controller ? controller->name : std::string("security camera without a controller")),
                         this);
        // Pushed even when null: for three names with the second unknown the list is clip, null,
        // clip, and index 2 still means the third variation.
        _securityCameraRandomIdleVariationClips.push_back(std::move(found));
    }
}

// The props are active only once the whole chunk is: verified on its first frame.
void IntroLevelChunk::Start() { VerifyAnimators(); }

// An animator that is not set counts as a valid choice and passes silently, just as Fire ignores
// it. One that is inactive or disabled is reported and its parameters are not looked up.
void IntroLevelChunk::VerifyParameter(Engine::Animator* animator, const char* parameter) {
    if (!animator) return;
    if (!animator->enabled() || !animator->sceneObject()->activeInHierarchy()) {
        log()->Error(sceneObject()->name() + " cannot verify the parameter names of " +
                         animator->sceneObject()->name() + " since the object is either not active or enabled",
                     this);
        return;
    }
    const int hash = Engine::AnimatorController::StringToHash(parameter);
    if (!animator->HasParameter(hash))
        log()->Error(fmt::format("{0} could not find a parameter with hash {1}, in the referenced animator. Did the "
                                 "animators parameter name change?",
                                 sceneObject()->name(), hash),
                     this);
}

// The default clip's name is the key under which PlayFreeIdleAnimation swaps clips, so it is
// checked along with the triggers. All five animators are checked for the reset trigger because
// ResetIntroSequence fires it on each of them.
void IntroLevelChunk::VerifyAnimators() {
    if (_securityCameraAnimatorOverride &&
        !_securityCameraAnimatorOverride->HasDefaultClip(DefaultSecurityCameraIdleVariationName))
        log()->Error(sceneObject()->name() + " could not find a default animation clip named " +
                         DefaultSecurityCameraIdleVariationName + ", in the " +
                         _securityCameraAnimatorOverride->name() + ". Did the animators default animation name change?",
                     this);
    VerifyParameter(_securityCameraAnimator, SecurityCameraRandomIdleVariationParameter);
    VerifyParameter(_securityCameraAnimator, GeneralStartRunParameter);
    VerifyParameter(_screenAnimator, ScreenGlitchParameter);
    VerifyParameter(_truckAnimator, GeneralStartRunParameter);
    VerifyParameter(_vehicleAnimator_01, SUV1StartRunParameter);
    VerifyParameter(_vehicleAnimator_02, SUV2StartRunParameter);
    for (Engine::Animator* animator :
         {_securityCameraAnimator, _screenAnimator, _truckAnimator, _vehicleAnimator_01, _vehicleAnimator_02})
        VerifyParameter(animator, GeneralResetParameter);
}

void IntroLevelChunk::Fire(Engine::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// May be called again to relink: the old runner's subscription goes before the new runner is
// stored, so the old one can no longer end this intro. The guard and the tutorial flag have to be
// stored before the reset at the end, which reads both.
void IntroLevelChunk::InitIntroChunk(IIntroRunner* runner, IIntroGuard* guard, bool tutorialLevel) {
    _introEnded.Unsubscribe();
    _runner = runner;
    _guard = guard;
    _tutorialLevel = tutorialLevel;
    if (_runner) _introEnded = _runner->introSequenceEnded().Subscribe([this] { CharacterReachedGameStartPosition(); });
    // The menu's sound follows the menu bound when the run is prepared.
    _menuChanged.Unsubscribe();
    if (IIntroMenu* current = menu()) _menuChanged = current->menuChanged().Subscribe([this] { EvaluateMenuSound(); });
    // Only prepares the placement. The chunk does not register with the transform selector until
    // TakeTransformOverride.
    _transformData.setValue(_introCameraSetting);
    SetThemeOverride(true);
    ResetIntroSequence();
}

// The free idles are stopped separately because StopRoutines leaves them out. A next-frame action
// still pending finds a null runner and does without it. The menu subscription stays until
// OnDestroy or the next InitIntroChunk.
void IntroLevelChunk::ReleaseIntro() {
    StopRoutines();
    if (_idleVariationsRoutine) StopRoutine(_idleVariationsRoutine);
    _idleVariationsRoutine = Engine::RoutineHandle();
    _introEnded.Unsubscribe();
    _onIntroSequenceFinishedAction = nullptr;
    _runner = nullptr;
    _guard = nullptr;
    GiveTransformOverrideBack();
    SetThemeOverride(false);
}

// The transition runs on this chunk and the skip's chase through RoutineUtil, so each is stopped
// where it was started. Clearing the handles matters beyond tidiness:
// CharacterReachedGameStartPosition reads the transition handle to tell whether the cinematic is
// running.
void IntroLevelChunk::StopRoutines() {
    if (_introSequenceTransitionRoutine) StopRoutine(_introSequenceTransitionRoutine);
    if (_skipintroSequenceRoutine) Core::App::RoutineUtil::StopRoutine(_skipintroSequenceRoutine);
    _introSequenceTransitionRoutine = Engine::RoutineHandle();
    _skipintroSequenceRoutine = Engine::RoutineHandle();
}

// On an inactive chunk this does nothing at all. Routines are stopped first, so no step of an old
// cinematic can act on the scene being reset. The camera theme is not touched here; InitIntroChunk
// takes it just before.
void IntroLevelChunk::ResetIntroSequence() {
    if (!sceneObject()->activeInHierarchy()) return;
    StopRoutines();
    _introSequenceTimeElapsed = 0.0f;
    GiveTransformOverrideBack();
    IIntroPresentation* look = presentation();
    if (look) look->ApplyIntroBend();
    Show(_introSkyline, true);
    Show(_introSpawners, !_tutorialLevel);
    if (look) look->ResetEffects(_props);
    Show(_droneSquadron, true);
    if (IIntroAudio* sounds = audio()) sounds->StopMenuSounds();
    if (_guard) _guard->ToggleVisuals(false);
    if (IIntroCameraRig* rig = cameraRig()) rig->ToggleCameraAnimation(true);
    for (Engine::Animator* animator :
         {_securityCameraAnimator, _screenAnimator, _truckAnimator, _vehicleAnimator_01, _vehicleAnimator_02}) {
        if (!animator) continue;
        // Parameters go back to their defaults before the reset trigger is set; in the other order
        // the trigger could be wiped along with them.
        animator->ResetParametersToDefaults();
        animator->SetTrigger(GeneralResetParameter);
    }
    if (_allowFreeIdles) {
        _timeSinceLastFreeIdle = 0.0f;
        _nextFreeIdleThresholdTime = Core::Util::HRandom::Range(_minDelayBetweenFreeIdles, _maxDelayBetweenFreeIdles);
        // Restarting instead of continuing keeps a single idle loop alive and forgets a variation
        // whose sound was still waiting.
        if (_idleVariationsRoutine) StopRoutine(_idleVariationsRoutine);
        _idleVariationsRoutine = StartRoutine(RandomIdleVariationEnumerator());
    }
    // The conditions are read when the action runs, a frame later, so a runner released in between
    // is not called.
    StartRoutine(NextFrame([this] {
        if (_enableHackBall && _runner) _runner->ToggleHackBombsActive(1);
        ApplyScaleFromAspect();
    }));
}

Engine::Routine IntroLevelChunk::WaitUntilFromStart(float start, float timing) {
    while (Engine::Time::time() - start < timing)
        co_yield nullptr;
}

// The action is taken by value so that the routine owns it across the yield; a reference to the
// caller's temporary would dangle by the next frame.
Engine::Routine IntroLevelChunk::NextFrame(std::function<void()> action) {
    co_yield nullptr;
    action();
}

// With the default limits 1.3333 and 2.1653, an aspect of 1.7493 gives u = 0.416 / 0.832 = 0.5,
// halfway between the two scales. Aspects outside the limits are clamped: a 1080 by 2340 screen
// has 2.1667 and gets the maximum scale.
Engine::Vector3 IntroLevelChunk::CameraIntroScaleForAspect(float aspect) const {
    const float u = Engine::Clamp01(Engine::InverseLerp(_lowestSupportedAspect, _highestSupportedAspect, aspect));
    return _minCameraIntroScale + (_maxCameraIntroScale - _minCameraIntroScale) * u;
}

// A width of zero or less would spoil the division, so the rig then keeps its scale. The casts
// keep the fraction: in whole numbers 2340 / 1080 would be 2.
void IntroLevelChunk::ApplyScaleFromAspect() {
    IIntroCameraRig* rig = cameraRig();
    const int width = Engine::Screen::width();
    if (!rig || width <= 0) return;
    rig->SetRootScale(
        CameraIntroScaleForAspect(static_cast<float>(Engine::Screen::height()) / static_cast<float>(width)));
}

// The idle loop is stopped first so that it cannot fire a variation or a toss into the cinematic.
// A cinematic already running is stopped and started over. Without a runner the action is called
// after the transition has been started, so it finds the cinematic under way.
void IntroLevelChunk::ExecuteIntroSequence(std::function<void()> onSequenceFinished) {
    _onIntroSequenceFinishedAction = std::move(onSequenceFinished);
    if (_idleVariationsRoutine) StopRoutine(_idleVariationsRoutine);
    _idleVariationsRoutine = Engine::RoutineHandle();
    if (_introSequenceTransitionRoutine) StopRoutine(_introSequenceTransitionRoutine);
    _introSequenceTransitionRoutine = StartRoutine(IntroSequenceTransition());
    // No runner's intro animation will end it: the run goes on at once.
    if (!_runner)
        if (auto done = _onIntroSequenceFinishedAction) done();
}

Engine::Routine IntroLevelChunk::IntroSequenceTransition() {
    // Each wait runs until the step's timing counted from the start, so a
    // late frame never shifts the steps after it.
    const float start = Engine::Time::time();
    // The elapsed time is set to the target before the wait begins, so introSequenceTimeElapsed()
    // gives the timing being waited for and not a measured time: between the steps at 0.25 and
    // 0.58 it reads 0.58.
    auto waitUntil = [this, start](float timing) {
        _introSequenceTimeElapsed = timing;
        return WaitUntilFromStart(start, timing);
    };
    if (_runner) _runner->StartIntroSequence();
    if (_guard) _guard->StartIntroSequence();
    if (IIntroCameraRig* rig = cameraRig()) rig->StartCameraIntroSequenceAnimation();
    Fire(_securityCameraAnimator, GeneralStartRunParameter);
    Fire(_truckAnimator, GeneralStartRunParameter);
    if (IIntroAudio* sounds = audio()) {
        sounds->StopMenuSounds();
        sounds->PlayCinematic(_props ? _props->_audioPivot : nullptr);
    }
    _introSequenceTimeElapsed = 0.0f;
    co_yield waitUntil(SUVEnterTiming);
    Fire(_vehicleAnimator_01, SUV1StartRunParameter);
    Fire(_vehicleAnimator_02, SUV2StartRunParameter);
    co_yield waitUntil(WaitForScreenGlitchTiming);
    if (_runner) _runner->ToggleHackBombsActive(0);
    if (IIntroPresentation* look = presentation()) look->PlayBreakoutEffects(_props);
    Fire(_screenAnimator, ScreenGlitchParameter);
    co_yield waitUntil(WaitForTruckEnterTiming);
    if (IIntroPresentation* look = presentation()) look->PlayTireSmoke(_props);
    co_yield waitUntil(WaitForGuardEntryTiming);
    if (_guard) _guard->ToggleVisuals(true);
    co_yield waitUntil(WaitForCameraPanDownTiming);
    SetThemeOverride(false);
    if (IIntroPresentation* look = presentation()) look->ApplyDefaultBend(DefaultBendBlendSeconds);
    if (IIntroCameraRig* rig = cameraRig())
        rig->SetRootScale(Engine::Vector3(1.0f), scaleDuration, _scaleAnimationCurve);
    if (_guard) _guard->DisableGuard();
    Show(_introSkyline, false);
    Show(_droneSquadron, false);
    co_yield waitUntil(WaitForGuardStartChaseTiming);
    // A runner already in danger is not pushed further. The state is raised here but its effect is
    // held back until the camera has been handed over at the end of this routine.
    if (!_tutorialLevel && _runner && !_runner->isInDangerState()) {
        _runner->IncreaseDangerState();
        _runner->ToggleDangerEffectActive(false);
    }
    co_yield waitUntil(WaitForIntroSequenceEndTiming);
    // The end placement is in force before the rig's animation is switched off, so the camera has
    // something to follow in the frame between. This also replaces the start placement that
    // CharacterReachedGameStartPosition may have lent.
    TakeTransformOverride(_endOfTransitionCameraSetting);
    if (IIntroCameraRig* rig = cameraRig()) rig->ToggleCameraAnimation(false);
    co_yield nullptr;
    GiveTransformOverrideBack();
    if (_runner && _runner->isInDangerState()) _runner->ToggleDangerEffectActive(true);
    // Marks the cinematic as over; a runner reaching its start after this no longer makes the
    // chunk take the camera.
    _introSequenceTransitionRoutine = Engine::RoutineHandle();
}

void IntroLevelChunk::CharacterReachedGameStartPosition() {
    // Called through a local copy because the action may lead to ReleaseIntro, which empties the
    // member while the function is still running.
    if (auto done = _onIntroSequenceFinishedAction) done();
    // Only while the cinematic runs: its 6.0 step hands the camera back,
    // and nothing would after it (nor after a skip).
    if (sceneObject()->activeInHierarchy() && _introSequenceTransitionRoutine)
        StartRoutine(NextFrame([this] {
            // Tested again because the cinematic may have finished or been stopped during the
            // frame between, and then no later step would return the override.
            if (_introSequenceTransitionRoutine) TakeTransformOverride(_introCameraSetting);
        }));
}

// The delayed chase, including the runner's danger state, is started only when there is a guard.
// The bend changes at once, while the rig's scale still blends over scaleDuration.
void IntroLevelChunk::SkipIntro() {
    if (_runner) _runner->ToggleHackBombsActive(0);
    if (_guard) {
        _guard->DisableGuard();
        // A chase still pending from an earlier skip is stopped, so danger is not raised twice.
        if (_skipintroSequenceRoutine) Core::App::RoutineUtil::StopRoutine(_skipintroSequenceRoutine);
        // Runs through RoutineUtil and not on this chunk, yet uses the chunk after its wait, so
        // ReleaseIntro has to come before the chunk goes away.
        _skipintroSequenceRoutine = Core::App::RoutineUtil::StartRoutine(SkipIntroRoutine());
    }
    if (IIntroPresentation* look = presentation()) look->ApplyDefaultBend(0.0f);
    SetThemeOverride(false);
    if (IIntroCameraRig* rig = cameraRig()) {
        rig->SetRootScale(Engine::Vector3(1.0f), scaleDuration, _scaleAnimationCurve);
        // The reset turned the rig's animation on for a cinematic that will
        // not come: left on, the rig's animator would hold the camera all run.
        rig->ToggleCameraAnimation(false);
    }
    Show(_introSkyline, false);
    Show(_droneSquadron, false);
}

// The guard and the runner are read after the wait, not before it. Here the danger effect comes on
// together with the state, as there is no camera handover to wait for.
Engine::Routine IntroLevelChunk::SkipIntroRoutine() {
    co_yield std::make_shared<Engine::WaitForSeconds>(SkipIntroWaitForGuardStartChaseTiming);
    if (_guard) {
        _guard->BeginFollow();
        _guard->ToggleVisuals(true);
    }
    if (_runner) {
        _runner->IncreaseDangerState();
        _runner->ToggleDangerEffectActive(true);
    }
    _skipintroSequenceRoutine = Engine::RoutineHandle();
}

// One loop handles three things by frame: counting towards the next variation, starting a
// variation's sound once its state is reached, and repeating the toss. Its local marker and the
// timer fields carry the progress from frame to frame.
Engine::Routine IntroLevelChunk::RandomIdleVariationEnumerator() {
    if (!_allowFreeIdles) {
        // Yielding first makes sure the caller has stored the handle before it is cleared;
        // otherwise the stored handle would overwrite the cleared one.
        co_yield nullptr;
        _idleVariationsRoutine = Engine::RoutineHandle();
        co_return;
    }
    // The variation just started, whose sound waits for its state.
    int started = -1;
    while (true) {
        // Only frames in which the loop runs are counted. Time spent in the toss wait below is not
        // added, so with a threshold of 7.5 and one wait of 0.8 seconds the next variation comes
        // after roughly 8.3.
        if (_timeSinceLastFreeIdle <= _nextFreeIdleThresholdTime) {
            _timeSinceLastFreeIdle += Engine::Time::deltaTime();
            IIntroAudio* sounds = audio();
            const bool animated = _securityCameraAnimator != nullptr;
            // Every frame reads the state: by its name's hash, as the state's
            // info would copy its names.
            static const int variationStateHash =
                Engine::AnimatorController::StringToHash(SecurityCameraRandomIdleVariationParameter);
            static const int idleStateHash = Engine::AnimatorController::StringToHash(IdleStateName);
            const int stateHash = animated ? _securityCameraAnimator->GetCurrentStateNameHash(0) : 0;
            // The trigger needs time to bring the animator into the variation state, so the sound
            // is held until the state matches. Resetting the marker afterwards makes it play once
            // per variation, and StopToss cuts short the fade begun when the variation was chosen.
            if (sounds && animated && started >= 0 && !sounds->isIdleVariationPlaying(started) &&
                stateHash == variationStateHash) {
                sounds->PlayIdleVariation(started);
                sounds->StopToss();
                started = -1;
            } else if (sounds && animated && !sounds->isTossPlaying() && sounds->CanPlayToss() &&
                       stateHash == idleStateHash) {
                // A 2.0 second idle state at normalized time 0.25 gives a wait of 2.0 * 0.75 = 1.5
                // seconds.
                const Engine::AnimatorStateInfo state = _securityCameraAnimator->GetCurrentAnimatorStateInfo(0);
                // The toss lands on the end of the idle loop.
                co_yield std::make_shared<Engine::WaitForSeconds>(state.length * (1.0f - state.normalizedTime));
                // The sounds are asked for again because the provider may answer differently after
                // the wait.
                if (IIntroAudio* still = audio()) still->PlayToss();
                co_yield nullptr;
            }
        } else {
            PlayFreeIdleAnimation();
            started = _lastFreeIdleIndex;
            _timeSinceLastFreeIdle = 0.0f;
            if (IIntroAudio* sounds = audio()) sounds->FadeOutToss(TossFadeOutSeconds);
            _nextFreeIdleThresholdTime =
                Core::Util::HRandom::Range(_minDelayBetweenFreeIdles, _maxDelayBetweenFreeIdles);
        }
        co_yield nullptr;
    }
}

// Index 0 is tried first and a draw is made only while it equals the last one. With three clips
// and a last index of 0 it draws 1 or 2, say 2; next time 0 differs from 2 and is used without a
// draw, giving a run such as 2, 0, 1, 0. The count test keeps the loop finite: with one clip each
// draw would repeat the last index for ever.
void IntroLevelChunk::PlayFreeIdleAnimation() {
    const int count = static_cast<int>(_securityCameraRandomIdleVariationClips.size());
    int index = 0;
    while (index == _lastFreeIdleIndex && count >= 2)
        index = Core::Util::HRandom::Range(0, count);
    // With no clips the index stays 0 and fails this test, so nothing is swapped, yet the trigger
    // still fires and the runner still plays variation 0.
    if (_securityCameraAnimatorOverride && index < count)
        _securityCameraAnimatorOverride->SetClip(
            DefaultSecurityCameraIdleVariationName,
            _securityCameraRandomIdleVariationClips[static_cast<std::size_t>(index)]);
    Fire(_securityCameraAnimator, SecurityCameraRandomIdleVariationParameter);
    if (_runner) _runner->PlayIdleVariation(index);
    // Stored last, since the draw above compares with the previous value; the idle loop then reads
    // it to choose the matching sound.
    _lastFreeIdleIndex = index;
}

} // namespace Vellgate::Level
