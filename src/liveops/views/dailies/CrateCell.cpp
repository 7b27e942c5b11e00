/*
 * Runs a crate cell from its closed look through press and release to the opened look. Setup puts
 * the cell in one of the two looks; an allowed release then starts a chain of delayed steps,
 * RunClickedSequence, StartOpening and FinishOpening, each scheduled with the cell as owner so
 * that OnDestroy can cancel them. The steps share the reward flag, which decides between reward
 * picture and empty icon. The show and hide methods build tween sequences for callers, and without
 * a tween manager or scheduler they and the chain go straight to their end state.
 */
#include "liveops/views/dailies/CrateCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/dailies/CrateModel.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
// A tween of obj's uniform scale from `from` to `to` (from is set at once).
std::shared_ptr<Engine::Tween> ScaleTween(Engine::SceneObject* obj, float from, float to, float seconds,
                                          Engine::Ease ease) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!obj) return nullptr;
    Engine::Handle<Engine::Transform> transform = obj->transform();
    // The start scale is set now, so the object isn't seen at its old scale before the tween first
    // updates.
    transform->setLocalScale(Engine::Vector3(from));
    // With no manager the object jumps to its final scale. The null result then means there is
    // nothing left to play, which Add accepts.
    if (!tweens) {
        transform->setLocalScale(Engine::Vector3(to));
        return nullptr;
    }
    // The setter holds a handle and tests it on each call, because the object may be destroyed
    // while the tween runs.
    auto tween = tweens->To<float>([from] { return from; },
                                   [transform](float s) {
                                       if (transform) transform->setLocalScale(Engine::Vector3(s));
                                   },
                                   to, seconds);
    tween->SetEase(ease).SetTarget(obj);
    return tween;
}

// Null without an active manager; callers then run their closing step directly instead of
// appending it.
std::shared_ptr<Engine::Sequence> NewSequence() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    return tweens ? tweens->CreateSequence() : nullptr;
}

// Puts a tween into the sequence, beside the previous one when join is true and after it
// otherwise. A null tween is skipped, and a tween without a sequence is completed on the spot so
// that its end value still applies.
void Add(const std::shared_ptr<Engine::Sequence>& sequence, std::shared_ptr<Engine::Tween> tween, bool join) {
    if (!tween) return;
    if (!sequence) {
        tween->Complete();
        return;
    }
    if (join) sequence->Join(std::move(tween));
    else sequence->Append(std::move(tween));
}

// A sequence of no length plays out at once.
std::shared_ptr<Engine::Sequence> Finish(std::shared_ptr<Engine::Sequence> sequence, float seconds) {
    if (sequence && seconds <= 0.0f) sequence->Complete();
    return sequence;
}
} // namespace

// Copies the designer data only. Index, callbacks, reward, background and the opened and opening
// flags keep their initial values, so a copy must go through Setup before use; its index is -1
// until then.
CrateCell::CrateCell(const CrateCell& other)
    : Engine::Behaviour(other), _crateImage(other._crateImage), _crateModel(other._crateModel),
      _openedImage(other._openedImage), _emptyImage(other._emptyImage), _rewardImage(other._rewardImage),
      _trail(other._trail), _crateDefaultScale(other._crateDefaultScale),
      _crateSelectedScale(other._crateSelectedScale), _crateClickedScale(other._crateClickedScale),
      _defaultEmptyIconColor(other._defaultEmptyIconColor), _defaultEmptyIconAlpha(other._defaultEmptyIconAlpha),
      _flyingEmptyIconColor(other._flyingEmptyIconColor), _flyingEmptyIconAlpha(other._flyingEmptyIconAlpha),
      _defaultCrateBackgroundColor(other._defaultCrateBackgroundColor),
      _defaultCrateBackgroundColorAlpha(other._defaultCrateBackgroundColorAlpha),
      _completedCrateBackgroundColor(other._completedCrateBackgroundColor),
      _completedCrateBackgroundColorAlpha(other._completedCrateBackgroundColorAlpha),
      _emptyCrateBackgroundColor(other._emptyCrateBackgroundColor),
      _emptyCrateBackgroundColorAlpha(other._emptyCrateBackgroundColorAlpha),
      _openCrateInitialDelay(other._openCrateInitialDelay), _openCrateDamagedDuration(other._openCrateDamagedDuration),
      _openCrateSwitchDuration(other._openCrateSwitchDuration),
      _openCrateDelayBeforeCelebration(other._openCrateDelayBeforeCelebration),
      _delayBeforeFadeToRed(other._delayBeforeFadeToRed), _fadeToRedDuration(other._fadeToRedDuration),
      _fadeFromRedDuration(other._fadeFromRedDuration), _delayBeforeFadeFromRed(other._delayBeforeFadeFromRed),
      _openCrateRewardScaleEase(other._openCrateRewardScaleEase) {}

void CrateCell::Setup(int index, ICrateCellCallbacks* callbacks, bool hasReward, const std::string& rewardIcon,
                      Engine::Image* crateBackground, bool wasOpened) {
    _index = index;
    _callbacks = callbacks;
    _hasReward = hasReward;
    _rewardIcon = rewardIcon;
    // With no image passed in, the cell colours the Image on its own object. That can be missing
    // too, so later uses test _background.
    _background = crateBackground ? crateBackground : sceneObject()->GetComponent<Engine::Image>();
    _opened = wasOpened;
    if (_rewardImage) {
        _rewardImage->setSprite(rewardIcon);
        // On a closed cell the reward stays hidden until the opening grows it in; for an opened
        // one ShowOpened settles what is visible.
        if (!_opened) _rewardImage->sceneObject()->SetActive(false);
    }
    setShowTrail(false);
    // An opened cell takes its final look without animation and without calling OnCrateOpened.
    if (_opened) {
        SetBackground(_completedCrateBackgroundColor, _completedCrateBackgroundColorAlpha);
        ShowOpened();
        return;
    }
    SetBackground(_defaultCrateBackgroundColor, _defaultCrateBackgroundColorAlpha);
    if (_crateImage) {
        _crateImage->SetActive(true);
        // Undoes a scale left by an earlier press or hide, as the same cell can be set up again.
        _crateImage->transform()->setLocalScale(Engine::Vector3(_crateDefaultScale));
    }
    if (_crateModel) _crateModel->ChangeState(CrateModelState::Closed);
    if (_openedImage) _openedImage->SetActive(false);
    if (_emptyImage) _emptyImage->sceneObject()->SetActive(false);
}

// The alpha argument replaces the colour's own alpha, which is ignored; SetEmptyIcon works the
// same way.
void CrateCell::SetBackground(Engine::Color color, float alpha) {
    if (_background) _background->setColor(Engine::Color(color.r, color.g, color.b, alpha));
}

void CrateCell::SetEmptyIcon(Engine::Color color, float alpha) {
    if (_emptyImage) _emptyImage->setColor(Engine::Color(color.r, color.g, color.b, alpha));
}

// Puts the final look in place whatever the animations left behind, for both Setup and
// FinishOpening. The scales go back to 1 because a hide can have shrunk these same objects to 0.
void CrateCell::ShowOpened() {
    if (_crateImage) _crateImage->SetActive(false);
    // The reward picture may be the opened picture itself.
    if (_hasReward && _rewardImage) _rewardImage->setSprite(_rewardIcon);
    if (_openedImage) {
        _openedImage->SetActive(_hasReward);
        _openedImage->transform()->setLocalScale(Engine::Vector3(1.0f));
    }
    if (_emptyImage) {
        _emptyImage->sceneObject()->SetActive(!_hasReward);
        _emptyImage->transform()->setLocalScale(Engine::Vector3(1.0f));
        SetEmptyIcon(_defaultEmptyIconColor, _defaultEmptyIconAlpha);
    }
}

// The object that the show and hide sequences act on: the reward picture with a reward, the empty
// icon without. It is null when the cell lacks that image, and the callers check for it.
Engine::SceneObject* CrateCell::RewardObject() const {
    if (_hasReward) return _rewardImage ? _rewardImage->sceneObject() : nullptr;
    return _emptyImage ? _emptyImage->sceneObject() : nullptr;
}

bool CrateCell::showTrail() const { return _trail && _trail->activeSelf(); }
void CrateCell::setShowTrail(bool shown) {
    if (_trail) _trail->SetActive(shown);
}

// Without a reward image the cell's own rectangle stands in.
Engine::RectTransform* CrateCell::rewardTransform() const {
    return _rewardImage ? Engine::RectTransform::Of(_rewardImage->sceneObject()) : rectTransform();
}
Engine::RectTransform* CrateCell::rectTransform() const { return Engine::RectTransform::Of(sceneObject()); }

void CrateCell::ScaleCrate(float scale, float seconds) {
    if (!_crateImage) return;
    // Starting from the current scale lets a release take over smoothly from an unfinished press.
    // Reading x is enough, since the scales set here are uniform.
    const float from = _crateImage->transform()->localScale().x;
    ScaleTween(_crateImage, from, scale, seconds, Engine::Ease::Linear);
}

void CrateCell::OnPointerDown(Engine::PointerEventData&) { OnClicked(); }
void CrateCell::OnPointerUp(Engine::PointerEventData&) { OnRelease(); }

void CrateCell::OnClicked() {
    _pressed = true;
    // A refused press gives no visual answer; the refusal is reported on release.
    if (_callbacks && _callbacks->CanBeClicked(_index)) ScaleCrate(_crateClickedScale, PressSeconds);
}

void CrateCell::OnRelease() {
    _pressed = false;
    if (!_callbacks) return;
    // The tab is asked again, as its answer may have changed since the press. On a refusal the
    // crate returns to its default scale, for instance from 1.2 to 1.0 over 0.1 seconds.
    if (!_callbacks->CanBeClicked(_index)) {
        ScaleCrate(_crateDefaultScale, PressSeconds);
        _callbacks->OnCellClickButWasNotAllowed();
        return;
    }
    ScaleCrate(_crateSelectedScale, PressSeconds);
    RunClickedSequence();
}

// Starts the opening and tells the tab. OnRelease, the sole caller, has already checked
// _callbacks, so it is used here without a test.
void CrateCell::RunClickedSequence() {
    // Stays true until FinishOpening, so the tab can tell a cell in mid-opening from a closed or
    // an opened one.
    _opening = true;
    Engine::Handle<CrateCell> self = this;
    Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active();
    if (_crateModel) {
        _crateModel->Clicked();
        // With a duration of 0 the Damaged state is skipped and the model goes on to Destroyed.
        if (_openCrateDamagedDuration > 0.0f) _crateModel->ChangeState(CrateModelState::Damaged);
    }
    // The step may run after the cell is gone, so it works through a handle and not through this.
    const auto destroyedThenOpen = [self] {
        if (!self) return;
        if (self->_crateModel) self->_crateModel->ChangeState(CrateModelState::Destroyed);
        self->StartOpening();
    };
    // The damaged time is waited out only when there is a model to show it; otherwise the step is
    // scheduled with no delay. Passing this as owner is what lets CancelInvokes in OnDestroy find
    // it.
    if (scheduler && _openCrateDamagedDuration > 0.0f && _crateModel)
        scheduler->Invoke(destroyedThenOpen, _openCrateDamagedDuration, this);
    else if (scheduler) scheduler->Invoke(destroyedThenOpen, 0.0f, this);
    // Paid now; the animation follows.
    _callbacks->OnCellClicked(_index);
    // Without a scheduler the opening runs right here, after OnCellClicked, so the tab hears of
    // the click before OnCrateOpened in this case too.
    if (!scheduler) destroyedThenOpen();
}

// Plays the opening in two delayed steps. With the default times and a model, a release at 0 leads
// here at 0.4, the reward appears at 0.8 and FinishOpening runs at 1.6, or at 1.2 without a
// reward.
void CrateCell::StartOpening() {
    if (_rewardImage) _rewardImage->sceneObject()->SetActive(false);
    Engine::Handle<CrateCell> self = this;
    Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active();
    const auto show = [self] {
        if (!self) return;
        if (self->_callbacks) self->_callbacks->PlayCrateOpenedAudio(self->_hasReward);
        // Kept in _sequence so that OnDestroy can kill it. The false leaves out the background
        // fade that belongs to the reveal.
        self->_sequence = self->GetShowRewardSequence(false, self->_openCrateSwitchDuration);
        if (self->_crateImage) self->_crateImage->SetActive(false);
        // Covers the growth and, for a reward, the pause after it: 0.4 + 0.4 = 0.8 with the
        // defaults, 0.4 for an empty crate.
        const float wait =
            self->_openCrateSwitchDuration + (self->_hasReward ? self->_openCrateDelayBeforeCelebration : 0.0f);
        const auto done = [self] {
            if (self) self->FinishOpening();
        };
        // The scheduler is looked up afresh because this step can run well after the outer one.
        if (Engine::RoutineScheduler* s = Engine::RoutineScheduler::active()) s->Invoke(done, wait, self.get());
        else done();
    };
    if (scheduler) scheduler->Invoke(show, _openCrateInitialDelay, this);
    else show();
}

void CrateCell::FinishOpening() {
    if (_hasReward) {
        // The hide clears the reward's sprite and switches its object off. It has to come before
        // ShowOpened, which sets the sprite again and so restores a reward picture that doubles as
        // the opened picture.
        GetHideRewardSequence(0.0f);
        if (_openedImage) _openedImage->SetActive(true);
    }
    SetEmptyIcon(_defaultEmptyIconColor, _defaultEmptyIconAlpha);
    SetBackground(_completedCrateBackgroundColor, _completedCrateBackgroundColorAlpha);
    // The flags change before OnCrateOpened is called, so a tab that reads opened() or opening()
    // in that call gets the finished state.
    _opening = false;
    _opened = true;
    ShowOpened();
    if (_callbacks) _callbacks->OnCrateOpened(_index);
}

// Grows the reward or the empty icon from 0 to 1. For an empty crate in a reveal it also fades the
// background and then the icon. Returns null when there is no object to show or no tween manager;
// in the latter case the object is already at full size.
std::shared_ptr<Engine::Sequence> CrateCell::GetShowRewardSequence(bool isReveal, float scaleDuration) {
    Engine::SceneObject* reward = RewardObject();
    if (!reward) return nullptr;
    reward->SetActive(true);
    auto sequence = NewSequence();
    if (_hasReward) {
        // Set again each time, because GetHideRewardSequence clears the sprite.
        if (_rewardImage) _rewardImage->setSprite(_rewardIcon);
        Add(sequence, ScaleTween(reward, 0.0f, 1.0f, scaleDuration, _openCrateRewardScaleEase), false);
        return Finish(sequence, scaleDuration);
    }
    // The icon flies in with its flying colour; the reveal fades it to the resting one, while in a
    // normal opening FinishOpening sets that.
    SetEmptyIcon(_flyingEmptyIconColor, _flyingEmptyIconAlpha);
    Add(sequence, ScaleTween(reward, 0.0f, 1.0f, scaleDuration, Engine::Ease::Linear), false);
    float length = scaleDuration;
    if (isReveal && sequence) {
        // No null test is needed: a sequence exists only if the manager was active.
        Engine::TweenManager* tweens = Engine::TweenManager::active();
        Engine::Handle<Engine::Image> background = _background;
        Engine::Handle<Engine::Image> icon = _emptyImage;
        // The fade starts from whatever colour the background has now, so it begins without a
        // jump.
        const Engine::Color from = _background ? _background->color() : Engine::Color::White;
        const Engine::Color red(_emptyCrateBackgroundColor.r, _emptyCrateBackgroundColor.g,
                                _emptyCrateBackgroundColor.b, _emptyCrateBackgroundColorAlpha);
        auto toRed = tweens->To<float>([] { return 0.0f; },
                                       [background, from, red](float t) {
                                           if (background) background->setColor(Engine::Lerp(from, red, t));
                                       },
                                       1.0f, _fadeToRedDuration);
        toRed->SetEase(Engine::Ease::OutQuad);
        // Insert places the fade at a fixed time in the sequence, so it can overlap the growth.
        sequence->Insert(_delayBeforeFadeToRed, toRed);
        const Engine::Color flying(_flyingEmptyIconColor.r, _flyingEmptyIconColor.g, _flyingEmptyIconColor.b,
                                   _flyingEmptyIconAlpha);
        const Engine::Color rest(_defaultEmptyIconColor.r, _defaultEmptyIconColor.g, _defaultEmptyIconColor.b,
                                 _defaultEmptyIconAlpha);
        // This tween recolours the icon, from flying to resting; the background keeps the colour
        // that the first fade gave it.
        auto fromRed = tweens->To<float>([] { return 0.0f; },
                                         [icon, flying, rest](float t) {
                                             if (icon) icon->setColor(Engine::Lerp(flying, rest, t));
                                         },
                                         1.0f, _fadeFromRedDuration);
        fromRed->SetEase(Engine::Ease::InQuad);
        // With the defaults the icon fade starts at 0.4 + 0.2 + 0.5 = 1.1 and ends at 1.3.
        const float fadeFromAt = _delayBeforeFadeToRed + _fadeToRedDuration + _delayBeforeFadeFromRed;
        sequence->Insert(fadeFromAt, fromRed);
        // The length is that of the longest part, 1.3 against a growth of 0.4. Being above 0, it
        // keeps Finish from completing the sequence even when scaleDuration is 0.
        length = std::max(length, fadeFromAt + _fadeFromRedDuration);
    }
    return Finish(sequence, length);
}

// Shrinks the reward or the empty icon from full size to 0, then switches it off.
std::shared_ptr<Engine::Sequence> CrateCell::GetHideRewardSequence(float scaleDuration) {
    Engine::SceneObject* reward = RewardObject();
    if (!reward) return nullptr;
    auto sequence = NewSequence();
    Add(sequence, ScaleTween(reward, 1.0f, 0.0f, scaleDuration, Engine::Ease::Linear), false);
    Engine::Handle<Engine::SceneObject> object = reward;
    // Taken by value now, so that the closing step fits the content being hidden even if Setup
    // changes the cell before it runs.
    const bool isReward = _hasReward;
    Engine::Handle<Engine::Image> image = _rewardImage;
    const auto clear = [object, isReward, image] {
        // Only the reward's sprite is cleared; the cell never sets the empty icon's sprite, so it
        // could not put it back.
        if (isReward && image) image->setSprite({});
        if (object) object->SetActive(false);
    };
    if (sequence) sequence->AppendCallback(clear);
    else clear();
    return Finish(sequence, scaleDuration);
}

// Shrinks crate and content together from their current scales and then switches both off. Unlike
// GetHideRewardSequence it leaves the reward's sprite in place.
void CrateCell::HideContent(float scaleDuration) {
    Engine::SceneObject* reward = RewardObject();
    auto sequence = NewSequence();
    if (_crateImage)
        Add(sequence,
            ScaleTween(_crateImage, _crateImage->transform()->localScale().x, 0.0f, scaleDuration,
                       Engine::Ease::Linear),
            false);
    if (reward)
        Add(sequence,
            ScaleTween(reward, reward->transform()->localScale().x, 0.0f, scaleDuration, Engine::Ease::Linear), true);
    Engine::Handle<Engine::SceneObject> crate = _crateImage;
    Engine::Handle<Engine::SceneObject> content = reward;
    const auto clear = [crate, content] {
        if (crate) crate->SetActive(false);
        if (content) content->SetActive(false);
    };
    // Without a sequence both objects are already at scale 0 and are switched off directly.
    if (sequence) sequence->AppendCallback(clear);
    else clear();
    Finish(sequence, scaleDuration);
}

// Shows the crate by growing it from 0.5 to 1.0, or hides it by shrinking it from 1.0 to 0. Either
// way it is first made active with its model closed, so a hide is visible as well. Null without a
// crate picture.
std::shared_ptr<Engine::Sequence> CrateCell::ShowCrate(bool show, float scaleDuration, Engine::Ease easing) {
    if (!_crateImage) return nullptr;
    if (_crateModel) _crateModel->ChangeState(CrateModelState::Closed);
    _crateImage->SetActive(true);
    auto sequence = NewSequence();
    Add(sequence, ScaleTween(_crateImage, show ? 0.5f : 1.0f, show ? 1.0f : 0.0f, scaleDuration, easing), false);
    // Only a hide needs a closing step, which switches the shrunken crate off.
    if (!show) {
        Engine::Handle<Engine::SceneObject> crate = _crateImage;
        const auto clear = [crate] {
            if (crate) crate->SetActive(false);
        };
        if (sequence) sequence->AppendCallback(clear);
        else clear();
    }
    return Finish(sequence, scaleDuration);
}

void CrateCell::SetRenderesActive(bool active) {
    if (!_crateImage) return;
    if (!active) {
        _crateImage->SetActive(false);
        return;
    }
    // An opened cell never gets its crate back this way, so a caller may switch a whole grid on
    // without checking each cell.
    if (_opened) return;
    _crateImage->SetActive(true);
    if (_crateModel) _crateModel->ChangeState(CrateModelState::Closed);
}

// Resets the model only; the opened and opening flags and the pictures stay as they are.
void CrateCell::ResetState() {
    if (_crateModel) _crateModel->ChangeState(CrateModelState::Closed);
}

void CrateCell::OnDestroy() {
    // Drops the pending opening steps and kills the kept sequence before the base class goes on.
    // Sequences handed to callers are not tracked here; their steps rely on handles instead.
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active()) scheduler->CancelInvokes(this);
    if (_sequence) _sequence->Kill();
    Engine::Behaviour::OnDestroy();
}

// Points the copied references at the copy's own objects. _background is not among them, since
// Setup chooses it for each cell.
void CrateCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _crateImage = map.Map(_crateImage);
    _crateModel = map.Map(_crateModel);
    _openedImage = map.Map(_openedImage);
    _emptyImage = map.Map(_emptyImage);
    _rewardImage = map.Map(_rewardImage);
    _trail = map.Map(_trail);
}

// Registers the designer fields by name. A new one also belongs in the copy constructor, and in
// OnCloned if it refers to a scene object.
void CrateCell::Reflect(Engine::TypeBuilder<CrateCell>& t) {
    t.Name("CrateCell")
        .Base<Engine::Behaviour>()
        .Field("_crateImage", &CrateCell::_crateImage)
        .Field("_crateModel", &CrateCell::_crateModel)
        .Field("_openedImage", &CrateCell::_openedImage)
        .Field("_emptyImage", &CrateCell::_emptyImage)
        .Field("_rewardImage", &CrateCell::_rewardImage)
        .Field("_trail", &CrateCell::_trail)
        .Field("_crateDefaultScale", &CrateCell::_crateDefaultScale)
        .Field("_crateSelectedScale", &CrateCell::_crateSelectedScale)
        .Field("_crateClickedScale", &CrateCell::_crateClickedScale)
        .Field("_defaultEmptyIconColor", &CrateCell::_defaultEmptyIconColor)
        .Field("_defaultEmptyIconAlpha", &CrateCell::_defaultEmptyIconAlpha)
        .Field("_flyingEmptyIconColor", &CrateCell::_flyingEmptyIconColor)
        .Field("_flyingEmptyIconAlpha", &CrateCell::_flyingEmptyIconAlpha)
        .Field("_defaultCrateBackgroundColor", &CrateCell::_defaultCrateBackgroundColor)
        .Field("_defaultCrateBackgroundColorAlpha", &CrateCell::_defaultCrateBackgroundColorAlpha)
        .Field("_completedCrateBackgroundColor", &CrateCell::_completedCrateBackgroundColor)
        .Field("_completedCrateBackgroundColorAlpha", &CrateCell::_completedCrateBackgroundColorAlpha)
        .Field("_emptyCrateBackgroundColor", &CrateCell::_emptyCrateBackgroundColor)
        .Field("_emptyCrateBackgroundColorAlpha", &CrateCell::_emptyCrateBackgroundColorAlpha)
        .Field("_openCrateInitialDelay", &CrateCell::_openCrateInitialDelay)
        .Field("_openCrateDamagedDuration", &CrateCell::_openCrateDamagedDuration)
        .Field("_openCrateSwitchDuration", &CrateCell::_openCrateSwitchDuration)
        .Field("_openCrateDelayBeforeCelebration", &CrateCell::_openCrateDelayBeforeCelebration)
        .Field("_delayBeforeFadeToRed", &CrateCell::_delayBeforeFadeToRed)
        .Field("_fadeToRedDuration", &CrateCell::_fadeToRedDuration)
        .Field("_fadeFromRedDuration", &CrateCell::_fadeFromRedDuration)
        .Field("_delayBeforeFadeFromRed", &CrateCell::_delayBeforeFadeFromRed)
        .Field("_openCrateRewardScaleEase", &CrateCell::_openCrateRewardScaleEase);
}

} // namespace Vellgate::LiveOps::Views::Dailies
