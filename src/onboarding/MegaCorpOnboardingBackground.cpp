/*
 * Animates the city backdrop with one tween sequence for the buildings and independent tweens for
 * the drones. Init must run before Play, because it records the designed coordinates that the
 * slides return to. The slides write anchored positions through absolute values, while the drone
 * tweens add differences to the local position. End finds the drone tweens by their target and
 * leaves the building sequence alone.
 */
#include "onboarding/MegaCorpOnboardingBackground.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/OnboardingWidgets.h"

namespace Vellgate::Onboarding {

namespace {

// Bob heights are offsets in local units, and durations and delays are in seconds. One bob
// duration covers one way, up or down.
constexpr float LeftDroneBob = 20.0f;
constexpr float RightDroneBob = 10.0f;
constexpr float BobDuration = 1.0f;
constexpr float RightDroneBobDelay = 0.7f;
constexpr float LeftDroneDriftDuration = 5.0f;
constexpr float LeftDroneDriftExtraDelay = 0.5f;
constexpr float RightDroneDriftDuration = 14.0f;

// One coordinate of a rect's anchored position (0 x, 1 y) towards end.
std::shared_ptr<Engine::Tween> AnchorTween(Engine::TweenManager& tweens, Engine::RectTransform* rect, int axis,
                                           float end, float duration) {
    auto tween = tweens.To<float>([rect, axis] { return rect->anchoredPosition()[axis]; },
                                  [rect, axis](float value) {
                                      // The position is read afresh at each step, so only the
                                      // chosen axis is written and the other keeps its current
                                      // value.
                                      Engine::Vector2 position = rect->anchoredPosition();
                                      position[axis] = value;
                                      rect->setAnchoredPosition(position);
                                  },
                                  end, duration);
    tween->SetTarget(rect);
    return tween;
}

void MoveAnchor(Engine::RectTransform* rect, int axis, float value) {
    Engine::Vector2 position = rect->anchoredPosition();
    position[axis] = value;
    rect->setAnchoredPosition(position);
}

} // namespace

// Call it once per instance: a second call would record the moved places as the designed ones. The
// hidden place is absolute, not relative to the design: a skyline 300 high goes to y -300 wherever
// it was drawn.
void MegaCorpOnboardingBackground::Init() {
    if (_skylineContainer) {
        _skylineContainerStartY = _skylineContainer->anchoredPosition().y;
        MoveAnchor(_skylineContainer, 1, -_skylineContainer->rect().height);
    }
    if (_bridge) {
        _bridgeContainerStartY = _bridge->anchoredPosition().y;
        MoveAnchor(_bridge, 1, -_bridge->rect().height);
    }
    if (_leftMegaCorpBuildings) {
        _leftBuildingStartX = _leftMegaCorpBuildings->anchoredPosition().x;
        MoveAnchor(_leftMegaCorpBuildings, 0, -_leftMegaCorpBuildings->rect().width);
    }
    if (_rightMegaCorpBuildings) {
        _rightBuildingStartX = _rightMegaCorpBuildings->anchoredPosition().x;
        // Positive, unlike the left flank, so this one waits beyond the right side.
        MoveAnchor(_rightMegaCorpBuildings, 0, _rightMegaCorpBuildings->rect().width);
    }
    _startAudioInstance = UI::Presentation::CreateWidgetSound(_startAudioDefinition);
    _buildingWooshAudioInstance = UI::Presentation::CreateWidgetSound(_buildingWooshAudioDefinition);
}

void MegaCorpOnboardingBackground::Play(std::function<void()> onFinished) {
    // Comes before the check for a tween manager, so the sound plays even when nothing can move.
    if (_startAudioInstance) _startAudioInstance->Play();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        if (onFinished) onFinished();
        return;
    }
    _slideIn = tweens->CreateSequence();
    _slideIn->AppendInterval(_startDelay);
    // Adds one part to the sequence, either in a turn of its own or together with the previous
    // one. It returns null for a missing part, so the callers set an ease only on a real tween.
    auto slide = [&](Engine::RectTransform* rect, int axis, float end, bool join) -> Engine::Tween* {
        if (!rect) {
            // A missing part keeps its turn, so the others keep their times.
            if (!join) _slideIn->AppendInterval(_slideInTime);
            return nullptr;
        }
        auto tween = AnchorTween(*tweens, rect, axis, end, _slideInTime);
        // Taken before the move, which empties the shared pointer; the sequence holds the tween
        // from then on.
        Engine::Tween* raw = tween.get();
        if (join) _slideIn->Join(std::move(tween));
        else _slideIn->Append(std::move(tween));
        return raw;
    };
    // With the defaults the skyline moves from 0.4 to 0.8 s, the bridge from 0.8 to 1.2 s and the
    // flanks from 1.2 to 1.6 s.
    if (Engine::Tween* tween = slide(_skylineContainer, 1, _skylineContainerStartY, false))
        tween->SetEase(Engine::Ease::OutBack);
    slide(_bridge, 1, _bridgeContainerStartY, false);
    const bool hasLeft = _leftMegaCorpBuildings != nullptr;
    if (Engine::Tween* tween = slide(_leftMegaCorpBuildings, 0, _leftBuildingStartX, false))
        tween->SetEase(Engine::Ease::OutBack);
    if (Engine::Tween* tween = slide(_rightMegaCorpBuildings, 0, _rightBuildingStartX, hasLeft))
        tween->SetEase(Engine::Ease::OutBack);
    // Appended after all the slides, because its place in the sequence sets the moment it is
    // called.
    _slideIn->AppendCallback([onFinished = std::move(onFinished)] {
        if (onFinished) onFinished();
    });
    std::shared_ptr<UI::Core::IUISound> woosh = _buildingWooshAudioInstance;
    // The times follow the three turns: with the defaults 0.5, 0.9 and 1.3 s. Each callback shares
    // ownership of the sound and needs no access to this object.
    for (int i = 0; i < 3; ++i)
        _slideIn->InsertCallback(_startDelay + static_cast<float>(i) * _slideInTime + WooshDelay, [woosh] {
            if (woosh) woosh->Play();
        });
    _slideIn->SetLink(sceneObject());

    // With the default start delay the left drone drifts from 0.9 to 5.9 s and the right one from
    // 0.4 to 14.4 s. The right bob starts 0.7 s after the left, which keeps the two out of step.
    StartDrone(_leftDroneContainer, _leftDroneTarget, LeftDroneBob, 0.0f, LeftDroneDriftDuration,
               _startDelay + LeftDroneDriftExtraDelay);
    StartDrone(_rightDroneContainer, _rightDroneTarget, RightDroneBob, RightDroneBobDelay, RightDroneDriftDuration,
               _startDelay);
}

void MegaCorpOnboardingBackground::StartDrone(Engine::RectTransform* drone, Engine::RectTransform* target, float bob,
                                              float bobDelay, float driftDuration, float driftDelay) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!drone || !tweens) return;
    // Each tween moves the drone by the change of its own offset, so the
    // bob and the drift add up.
    auto offsetTween = [&](Engine::Vector3 offset, float duration) {
        // The getter and setter share this value, which has to outlive the call. It starts at zero
        // because the tween runs over an offset, not a position.
        auto last = std::make_shared<Engine::Vector3>(0.0f);
        auto tween = tweens->To<Engine::Vector3>([last] { return *last; },
                                                 [drone, last](Engine::Vector3 value) {
                                                     // Must come before last is updated. If the bob goes
                                                     // from 12 to 15, the drone rises by 3; on the way
                                                     // back the difference is negative and lowers it.
                                                     drone->setLocalPosition(drone->localPosition() + value - *last);
                                                     *last = value;
                                                 },
                                                 offset, duration);
        tween->SetTarget(drone).SetLink(drone->sceneObject());
        return tween;
    };
    offsetTween(Engine::Vector3(0.0f, bob, 0.0f), BobDuration)
        ->SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetDelay(bobDelay);
    // The distance is measured once, here, so a mark moved later is not followed. Both positions
    // are local, so drone and mark need the same parent space for the drift to end on the mark.
    if (target)
        offsetTween(target->localPosition() - drone->localPosition(), driftDuration)
            ->SetEase(Engine::Ease::OutSine)
            .SetDelay(driftDelay);
}

void MegaCorpOnboardingBackground::End() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    // Matches the target set in StartDrone, so one call stops both the bob and the drift.
    if (_leftDroneContainer) tweens->Kill(_leftDroneContainer);
    if (_rightDroneContainer) tweens->Kill(_rightDroneContainer);
}

// The copied pointers still name the source's parts, so each is mapped to its counterpart in the
// clone. A new part pointer needs a line here as well.
void MegaCorpOnboardingBackground::OnCloned(const Engine::CloneMap& map) {
    OnboardingBackground::OnCloned(map);
    _leftMegaCorpBuildings = map.Map(_leftMegaCorpBuildings);
    _rightMegaCorpBuildings = map.Map(_rightMegaCorpBuildings);
    _skylineContainer = map.Map(_skylineContainer);
    _bridge = map.Map(_bridge);
    _leftDroneContainer = map.Map(_leftDroneContainer);
    _leftDroneTarget = map.Map(_leftDroneTarget);
    _rightDroneContainer = map.Map(_rightDroneContainer);
    _rightDroneTarget = map.Map(_rightDroneTarget);
    // The sounds and the sequence belong to the source's run; the clone gets its own from Init and
    // Play.
    _startAudioInstance.reset();
    _buildingWooshAudioInstance.reset();
    _slideIn.reset();
}

// Registers designer data only. The recorded start coordinates, sounds and sequence are left out
// because Init and Play make them anew.
void MegaCorpOnboardingBackground::Reflect(Engine::TypeBuilder<MegaCorpOnboardingBackground>& t) {
    t.Name("MegaCorpOnboardingBackground")
        .Base<OnboardingBackground>()
        .Field("_leftMegaCorpBuildings", &MegaCorpOnboardingBackground::_leftMegaCorpBuildings)
        .Field("_rightMegaCorpBuildings", &MegaCorpOnboardingBackground::_rightMegaCorpBuildings)
        .Field("_skylineContainer", &MegaCorpOnboardingBackground::_skylineContainer)
        .Field("_bridge", &MegaCorpOnboardingBackground::_bridge)
        .Field("_slideInTime", &MegaCorpOnboardingBackground::_slideInTime)
        .Field("_startDelay", &MegaCorpOnboardingBackground::_startDelay)
        .Field("_leftDroneContainer", &MegaCorpOnboardingBackground::_leftDroneContainer)
        .Field("_leftDroneTarget", &MegaCorpOnboardingBackground::_leftDroneTarget)
        .Field("_rightDroneContainer", &MegaCorpOnboardingBackground::_rightDroneContainer)
        .Field("_rightDroneTarget", &MegaCorpOnboardingBackground::_rightDroneTarget)
        .Field("_startAudioDefinition", &MegaCorpOnboardingBackground::_startAudioDefinition)
        .Field("_buildingWooshAudioDefinition", &MegaCorpOnboardingBackground::_buildingWooshAudioDefinition);
}

} // namespace Vellgate::Onboarding
