/*
 * Shows one daily goal and passes clicks on it to the owning tab. Init binds an objective and the
 * tab, subscribes to the button and paints the cell; from then on UpdateVisualState repaints it
 * from the objective's current state. The cell does not watch the objective, so whoever changes
 * the state must call UpdateVisualState, as OnClicked does after a successful claim.
 */
#include "liveops/views/dailies/DailyGoalsGoalCell.h"

#include "core/logging/Log.h"
#include "economy/DailyGoalsObjective.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/views/dailies/DailyGoalsTab.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/UIFadeGroup.h"

#include <algorithm>

namespace Vellgate::LiveOps::Views::Dailies {

using State = Economy::DailyGoalsObjective::State;

// Leaves out the objective, the tab and the click subscription, so a copy does nothing on a click
// until its own Init has run.
DailyGoalsGoalCell::DailyGoalsGoalCell(const DailyGoalsGoalCell& other)
    : Engine::Behaviour(other), _background(other._background), _leftTab(other._leftTab),
      _inprogressState(other._inprogressState), _claimableState(other._claimableState),
      _completedState(other._completedState), _inprogressTitle(other._inprogressTitle),
      _claimableTitle(other._claimableTitle), _completedTitle(other._completedTitle),
      _progressText(other._progressText), _progressFill(other._progressFill), _glowEffect(other._glowEffect),
      _button(other._button), _highlight(other._highlight), _fadeGroup(other._fadeGroup),
      _inprogressColors(other._inprogressColors), _claimableColors(other._claimableColors),
      _completedColors(other._completedColors) {}

void DailyGoalsCellColors::Reflect(Engine::TypeBuilder<DailyGoalsCellColors>& t) {
    t.Name("DailyGoalsCellColors")
        .Field("highlight", &DailyGoalsCellColors::highlight)
        .Field("useOverlay", &DailyGoalsCellColors::useOverlay);
}

// A colour set without a highlight asset leaves the previous state's colour in place, whereas the
// fade is set each time.
void DailyGoalsGoalCell::SetColors(const DailyGoalsCellColors& colors) {
    if (_highlight && colors.highlight) _highlight->setColor(colors.highlight->value());
    if (_fadeGroup) _fadeGroup->SetFade(colors.useOverlay);
}

// Created on first use and shared by all cells. Messages go out under the tab's name, not the
// cell's.
Core::Logging::Log& DailyGoalsGoalCell::Log() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DailyGoalsTab");
    return *log;
}

// Can be called again to bind another objective. The active check keeps a single click handler,
// which reads _objective when clicked and so acts on the newest one. Both members are set before
// the repaint that reads the objective.
void DailyGoalsGoalCell::Init(std::shared_ptr<Economy::DailyGoalsObjective> objective, DailyGoalsTab* tab) {
    _objective = std::move(objective);
    _tab = tab;
    if (_button && !_clicked.active()) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
    UpdateVisualState();
}

std::string DailyGoalsGoalCell::title() const {
    // An unbound cell has an empty title.
    if (!_objective) return {};
    std::string description = _objective->displayDescription();
    return description.empty() ? _objective->id() : description;
}

void DailyGoalsGoalCell::UpdateVisualState() {
    if (!_objective) return;
    const State state = _objective->state();
    // Returning before anything is touched leaves a locked goal with the look it had before.
    if (state == State::Locked) return;
    const auto show = [](Engine::SceneObject* o, bool shown) {
        if (o) o->SetActive(shown);
    };
    show(_inprogressState, state == State::InProgress);
    show(_claimableState, state == State::Claimable);
    show(_completedState, state == State::Completed);
    show(_background, state != State::Claimable);
    // While claimable, the left tab keeps its last active flag; the other two states set it
    // explicitly.
    if (state != State::Claimable) show(_leftTab, state == State::InProgress);
    if (_glowEffect) {
        if (state == State::Claimable) _glowEffect->StartGlow();
        else _glowEffect->StopGlow();
    }
    // Each state has its own label, so only the one belonging to the current state is written.
    // Locked has already returned, so the last branch serves Completed.
    Engine::Label* label = state == State::InProgress  ? _inprogressTitle
                           : state == State::Claimable ? _claimableTitle
                                                       : _completedTitle;
    if (label) label->setText(title());
    SetColors(state == State::InProgress  ? _inprogressColors
              : state == State::Claimable ? _claimableColors
                                          : _completedColors);
    // Text and fill are written only in progress; the other states leave the last values in them.
    if (state == State::InProgress) {
        const int current = _objective->progressCurrent();
        const int max = _objective->progressMax();
        if (_progressText) _progressText->setText(std::to_string(current) + "/" + std::to_string(max));
        if (auto* fill = _progressFill ? Engine::RectTransform::Of(_progressFill) : nullptr) {
            // The cast avoids integer division, and a maximum of 0 gives an empty bar instead of a
            // division by zero. Progress 3 of 4 gives 0.75; 7 of 5 is clamped to 1, though the
            // text still reads "7/5".
            const float value =
                max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
            // The bar grows by moving its right anchor to the fraction of the parent's width; the
            // vertical anchor is kept.
            fill->setAnchorMax(Engine::Vector2(value, fill->anchorMax().y));
        }
    }
    // Limits clicks to the claimable state, so OnClicked does not check the state itself.
    if (_button) _button->setInteractable(state == State::Claimable);
}

// The tab decides whether the claim succeeds. On success the cell repaints from the objective's
// new state; on refusal its look stays and the error names the objective's id.
void DailyGoalsGoalCell::OnClicked() {
    if (!_objective || !_tab) return;
    if (_tab->TryClaimObjective(*_objective)) UpdateVisualState();
    else Log().Error(std::string(ClaimFailedMessage) + _objective->id());
}

// Remaps the scene references copied from the template. The three colour sets are not remapped:
// they keep the colour asset pointers the copy constructor took over.
void DailyGoalsGoalCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _background = map.Map(_background);
    _leftTab = map.Map(_leftTab);
    _inprogressState = map.Map(_inprogressState);
    _claimableState = map.Map(_claimableState);
    _completedState = map.Map(_completedState);
    _inprogressTitle = map.Map(_inprogressTitle);
    _claimableTitle = map.Map(_claimableTitle);
    _completedTitle = map.Map(_completedTitle);
    _progressText = map.Map(_progressText);
    _progressFill = map.Map(_progressFill);
    _glowEffect = map.Map(_glowEffect);
    _button = map.Map(_button);
    _highlight = map.Map(_highlight);
    _fadeGroup = map.Map(_fadeGroup);
}

// The colour sets are registered as whole fields, with their members described by
// DailyGoalsCellColors::Reflect.
void DailyGoalsGoalCell::Reflect(Engine::TypeBuilder<DailyGoalsGoalCell>& t) {
    t.Name("DailyGoalsGoalCell")
        .Base<Engine::Behaviour>()
        .Field("_background", &DailyGoalsGoalCell::_background)
        .Field("_leftTab", &DailyGoalsGoalCell::_leftTab)
        .Field("_inprogressState", &DailyGoalsGoalCell::_inprogressState)
        .Field("_claimableState", &DailyGoalsGoalCell::_claimableState)
        .Field("_completedState", &DailyGoalsGoalCell::_completedState)
        .Field("_inprogressTitle", &DailyGoalsGoalCell::_inprogressTitle)
        .Field("_claimableTitle", &DailyGoalsGoalCell::_claimableTitle)
        .Field("_completedTitle", &DailyGoalsGoalCell::_completedTitle)
        .Field("_progressText", &DailyGoalsGoalCell::_progressText)
        .Field("_progressFill", &DailyGoalsGoalCell::_progressFill)
        .Field("_glowEffect", &DailyGoalsGoalCell::_glowEffect)
        .Field("_button", &DailyGoalsGoalCell::_button)
        .Field("_highlight", &DailyGoalsGoalCell::_highlight)
        .Field("_fadeGroup", &DailyGoalsGoalCell::_fadeGroup)
        .Field("_inprogressColors", &DailyGoalsGoalCell::_inprogressColors)
        .Field("_claimableColors", &DailyGoalsGoalCell::_claimableColors)
        .Field("_completedColors", &DailyGoalsGoalCell::_completedColors);
}

} // namespace Vellgate::LiveOps::Views::Dailies
