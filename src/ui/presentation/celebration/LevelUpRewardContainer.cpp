/*
 * Runs the reward carousel by turning four role pointers over a fixed set of boxes, while the
 * position markers stay put. DoStart must come before the first ShowNextReward, because it gives
 * the boxes the overlay copies that tinting needs and stores the colour that RotateRoles applies
 * later. ShowNextReward only starts the slides; RotateRoles then reassigns the pointers once the
 * joker arrives, and PlaceAtRoles makes positions agree with them. Missing boxes or markers are
 * skipped throughout.
 */
#include "ui/presentation/celebration/LevelUpRewardContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/OnboardingWidgets.h"
#include "ui/presentation/celebration/LevelUpRewardBox.h"

namespace Vellgate::UI::Presentation {

namespace {
void Place(LevelUpRewardBox* box, const Engine::Transform* target) {
    if (box && target) box->SetPosition(target->position());
}
// Null means that nothing moves; ShowNextReward relies on this to rotate at once instead of
// waiting.
std::shared_ptr<Engine::Tween> Move(LevelUpRewardBox* box, const Engine::Transform* target) {
    if (!box || !target) return nullptr;
    return box->DoMove(target->position());
}
void Enter(LevelUpRewardBox* box, LevelRewardState state) {
    if (box) box->ChangeState(state);
}
} // namespace

// The sound instance and the overlay colour are left out, so a copy has no sound until OnEnable
// and a white tint until DoStart. The copied pointers still refer to the source's objects until
// OnCloned remaps them.
LevelUpRewardContainer::LevelUpRewardContainer(const LevelUpRewardContainer& other)
    : Engine::Behaviour(other), _unlockedRewardBox(other._unlockedRewardBox),
      _currentRewardBox(other._currentRewardBox), _lockedRewardBox(other._lockedRewardBox),
      _jokerRewardBox(other._jokerRewardBox), _unlockedPosition(other._unlockedPosition),
      _currentPosition(other._currentPosition), _lockedPosition(other._lockedPosition),
      _leftOutside(other._leftOutside), _rightOutside(other._rightOutside), _overlayMaterial(other._overlayMaterial),
      _allBoxes(other._allBoxes), _boxAnimationCurve(other._boxAnimationCurve),
      _rewardSlideAudioDefinition(other._rewardSlideAudioDefinition) {}

void LevelUpRewardContainer::OnEnable() {
    for (Engine::Transform* box : _allBoxes) {
        if (!box) continue;
        // Zeroed before the tween is made, so the box stays invisible during the delay: it starts
        // growing at 1.0 s and reaches full size at 1.4 s.
        box->setLocalScale(Engine::Vector3(0.0f));
        if (auto tween = ScaleWidget(box, 1.0f, ScaleInDuration, _boxAnimationCurve)) tween->SetDelay(ScaleInDelay);
    }
    _rewardSlideAudioInstance = CreateWidgetSound(_rewardSlideAudioDefinition);
}

void LevelUpRewardContainer::DoStart(Engine::Color overlayColor) {
    _overlayColor = overlayColor;
    // Materials go first: the colour calls below have no effect on a box without its own copy.
    for (LevelUpRewardBox* box : {_unlockedRewardBox, _currentRewardBox, _lockedRewardBox, _jokerRewardBox})
        if (box && _overlayMaterial) box->SetMaterial(*_overlayMaterial);
    for (LevelUpRewardBox* box : {_unlockedRewardBox, _lockedRewardBox, _jokerRewardBox})
        if (box) box->SetMaterialColor(_overlayColor);
    // Alpha 0 also means blend 0, so the labels show their captured colours and the white adds
    // nothing.
    if (_currentRewardBox) _currentRewardBox->SetMaterialColorWithAlpha(Engine::Color::White, 0.0f);
    PlaceAtRoles();
}

// With boxes A, B, C, D as unlocked, current, locked and joker, A leaves, B, C and D each move one
// place, and the roles end as B, C, D, A. Only the joker's tween is awaited; the final placement
// corrects any box whose own _duration differs.
std::shared_ptr<Engine::Tween> LevelUpRewardContainer::ShowNextReward() {
    if (_rewardSlideAudioInstance) _rewardSlideAudioInstance->Play();
    Move(_unlockedRewardBox, _leftOutside);
    Enter(_currentRewardBox, LevelRewardState::Done);
    Move(_currentRewardBox, _unlockedPosition);
    Move(_lockedRewardBox, _currentPosition);
    // The previous rotation hid this box and left it in the state it slid out with, so it is shown
    // and set back to locked before it moves in.
    if (_jokerRewardBox) _jokerRewardBox->sceneObject()->SetActive(true);
    Enter(_jokerRewardBox, LevelRewardState::Locked);
    std::shared_ptr<Engine::Tween> arrival = Move(_jokerRewardBox, _lockedPosition);
    if (!arrival) {
        RotateRoles();
        return nullptr;
    }
    // The handle lets the callback do nothing if the container is gone before the slide ends.
    Engine::Handle<LevelUpRewardContainer> self(this);
    arrival->OnComplete([self] {
        if (LevelUpRewardContainer* live = self.get()) live->RotateRoles();
    });
    return arrival;
}

void LevelUpRewardContainer::RotateRoles() {
    // Must precede the reassignment: here the pointer still names the box that was just completed,
    // which takes the tint as it becomes the unlocked one.
    if (_currentRewardBox) _currentRewardBox->SetMaterialColor(_overlayColor);
    LevelUpRewardBox* oldUnlocked = _unlockedRewardBox;
    _unlockedRewardBox = _currentRewardBox;
    _currentRewardBox = _lockedRewardBox;
    _lockedRewardBox = _jokerRewardBox;
    _jokerRewardBox = oldUnlocked;
    // Hidden before PlaceAtRoles, so its jump from the left side to the right is not seen.
    if (_jokerRewardBox) _jokerRewardBox->sceneObject()->SetActive(false);
    if (_currentRewardBox) {
        _currentRewardBox->SetMaterialColorWithAlpha(Engine::Color::White, 0.0f);
        _currentRewardBox->ChangeState(LevelRewardState::Unlocked);
    }
    PlaceAtRoles();
}

void LevelUpRewardContainer::PlaceAtRoles() {
    Place(_unlockedRewardBox, _unlockedPosition);
    Place(_currentRewardBox, _currentPosition);
    Place(_lockedRewardBox, _lockedPosition);
    Place(_jokerRewardBox, _rightOutside);
}

std::unique_ptr<Engine::Component> LevelUpRewardContainer::Clone() const {
    return std::unique_ptr<Engine::Component>(new LevelUpRewardContainer(*this));
}

// Redirects the scene pointers from the source's objects to the clone's. The loop takes each entry
// by reference so the list itself is rewritten. _overlayMaterial stays shared, which is enough
// because each box makes its own copy from it.
void LevelUpRewardContainer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _unlockedRewardBox = map.Map(_unlockedRewardBox);
    _currentRewardBox = map.Map(_currentRewardBox);
    _lockedRewardBox = map.Map(_lockedRewardBox);
    _jokerRewardBox = map.Map(_jokerRewardBox);
    _unlockedPosition = map.Map(_unlockedPosition);
    _currentPosition = map.Map(_currentPosition);
    _lockedPosition = map.Map(_lockedPosition);
    _leftOutside = map.Map(_leftOutside);
    _rightOutside = map.Map(_rightOutside);
    for (Engine::Transform*& box : _allBoxes)
        box = map.Map(box);
}

// Registers the designer data only. A new designer field also belongs in the copy constructor and,
// if it points into the scene, in OnCloned.
void LevelUpRewardContainer::Reflect(Engine::TypeBuilder<LevelUpRewardContainer>& t) {
    using C = LevelUpRewardContainer;
    t.Name("LevelUpRewardContainer")
        .Base<Engine::Behaviour>()
        .Field("_unlockedRewardBox", &C::_unlockedRewardBox)
        .Field("_currentRewardBox", &C::_currentRewardBox)
        .Field("_lockedRewardBox", &C::_lockedRewardBox)
        .Field("_jokerRewardBox", &C::_jokerRewardBox)
        .Field("_unlockedPosition", &C::_unlockedPosition)
        .Field("_currentPosition", &C::_currentPosition)
        .Field("_lockedPosition", &C::_lockedPosition)
        .Field("_leftOutside", &C::_leftOutside)
        .Field("_rightOutside", &C::_rightOutside)
        .Field("_overlayMaterial", &C::_overlayMaterial)
        .Field("_allBoxes", &C::_allBoxes)
        .Field("_boxAnimationCurve", &C::_boxAnimationCurve)
        .Field("_rewardSlideAudioDefinition", &C::_rewardSlideAudioDefinition);
}

} // namespace Vellgate::UI::Presentation
