/*
 * Turns an assignee's stats and the card's own selected and new flags into the visibility of its
 * optional parts. RefreshStats sets the stars and status icons, while SetSelectedState and
 * SetNewActive share control of the drop shadow. Button presses are forwarded as an event only
 * while the card is enabled and has an assignee. Scaling runs through a single tween, replaced on
 * each SetSize.
 */
#include "ui/presentation/assignees/AssigneeSelectionCard.h"

#include "crew/IAssigneeStats.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "ui/core/BaseLayout.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

namespace Vellgate::UI::Presentation {

AssigneeSelectionCard::AssigneeSelectionCard(const AssigneeSelectionCard& other)
    : Engine::Behaviour(other), _button(other._button), _selectedFrame(other._selectedFrame),
      _awayIcon(other._awayIcon), _lockedIcon(other._lockedIcon), _levelUpIcon(other._levelUpIcon),
      _dropShadow(other._dropShadow), _newMarker(other._newMarker), _evolutionStars(other._evolutionStars),
      _statusLayout(other._statusLayout) {}

AssigneeSelectionCard::~AssigneeSelectionCard() {
    // The tween's functions hold a raw pointer to the transform, so it must not run on after the
    // card is gone.
    if (_sizeTween) _sizeTween->Kill();
}

void AssigneeSelectionCard::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnPressed(); });
}

// Assigning an empty subscription drops the old one, so a disabled card does not react and
// enabling it again subscribes once.
void AssigneeSelectionCard::OnDisable() { _clicked = {}; }

void AssigneeSelectionCard::OnPressed() {
    if (_assignee) _pressed.Publish(*this, *_assignee);
}

// Sets the icons without asking the stats; the next RefreshStats decides them again from the
// assignee.
void AssigneeSelectionCard::SetLocked() {
    AssigneeParts::Show(_lockedIcon, true);
    AssigneeParts::Show(_awayIcon, false);
    AssigneeParts::Show(_levelUpIcon, false);
}

void AssigneeSelectionCard::RefreshStats() {
    if (!_assignee) return;
    const bool unlocked = _assignee->isUnlocked();
    const bool away = unlocked && _assignee->currentAssignment() != nullptr;
    // The three states exclude each other, in the order locked, away, level-up. An unlocked
    // assignee on an assignment who could also level up shows only the away icon.
    const bool levelUp = unlocked && !away && _assignee->canLevelUp();
    if (_evolutionStars) {
        _evolutionStars->SetStarCount(_assignee->stars());
        _evolutionStars->SetMaxStarCount(_assignee->maxStars());
    }
    bool changed = AssigneeParts::Show(_lockedIcon, !unlocked);
    // The |= form calls Show for each icon even after one has changed; a short-circuiting || would
    // skip the rest.
    changed |= AssigneeParts::Show(_awayIcon, away);
    changed |= AssigneeParts::Show(_levelUpIcon, levelUp);
    if (changed && _statusLayout) _statusLayout->Align();
}

void AssigneeSelectionCard::SetSelectedState(bool selected) {
    _selected.setValue(selected);
    AssigneeParts::Show(_selectedFrame, selected);
    // The shadow shows only when the card is neither selected nor new. SetNewActive applies the
    // same rule from its side, so the two may be called in either order.
    AssigneeParts::Show(_dropShadow, !selected && !_newActive);
}

void AssigneeSelectionCard::SetSize(float scale, Engine::Ease ease, float animationDuration) {
    Engine::Transform* target = transform();
    if (_sizeTween) {
        _sizeTween->Kill();
        _sizeTween.reset();
    }
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // With no duration, or nothing to drive a tween, the scale is set at once; the old tween is
    // already dead and cannot overwrite it.
    if (animationDuration <= 0.0f || !tweens) {
        target->setLocalScale(Engine::Vector3(scale));
        return;
    }
    // The getter reads the current scale, so a tween that replaces a half-finished one can go on
    // from there without a jump.
    _sizeTween = tweens->To<Engine::Vector3>([target] { return target->localScale(); },
                                             [target](Engine::Vector3 value) { target->setLocalScale(value); },
                                             Engine::Vector3(scale), animationDuration);
    _sizeTween->SetEase(ease);
}

void AssigneeSelectionCard::HideEvolutionStar() {
    if (_evolutionStars) _evolutionStars->HideStarAsAvailable();
}

void AssigneeSelectionCard::SetNewActive(bool state) {
    _newActive = state;
    AssigneeParts::Show(_newMarker, state);
    AssigneeParts::Show(_dropShadow, !state && !_selected.value());
}

void AssigneeSelectionCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _selectedFrame = map.Map(_selectedFrame);
    _awayIcon = map.Map(_awayIcon);
    _lockedIcon = map.Map(_lockedIcon);
    _levelUpIcon = map.Map(_levelUpIcon);
    _dropShadow = map.Map(_dropShadow);
    _newMarker = map.Map(_newMarker);
    _evolutionStars = map.Map(_evolutionStars);
    _statusLayout = map.Map(_statusLayout);
}

void AssigneeSelectionCard::Reflect(Engine::TypeBuilder<AssigneeSelectionCard>& t) {
    t.Name("AssigneeSelectionCard")
        .Base<Engine::Behaviour>()
        .Field("_button", &AssigneeSelectionCard::_button)
        .Field("_selectedFrame", &AssigneeSelectionCard::_selectedFrame)
        .Field("_awayIcon", &AssigneeSelectionCard::_awayIcon)
        .Field("_lockedIcon", &AssigneeSelectionCard::_lockedIcon)
        .Field("_levelUpIcon", &AssigneeSelectionCard::_levelUpIcon)
        .Field("_dropShadow", &AssigneeSelectionCard::_dropShadow)
        .Field("_newMarker", &AssigneeSelectionCard::_newMarker)
        .Field("_evolutionStars", &AssigneeSelectionCard::_evolutionStars)
        .Field("_statusLayout", &AssigneeSelectionCard::_statusLayout);
}

} // namespace Vellgate::UI::Presentation
