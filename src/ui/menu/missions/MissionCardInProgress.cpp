/*
 * Shows a running mission's progress from two sources: a countdown that is given the end time
 * once, and the assignment, asked again for its time left whenever the bar is drawn. Init stores
 * the assignment through the base card, sets the countdown, subscribes UpdateSlider to its updates
 * and then fills the card once. From then on the countdown drives the card, with UpdateSlider
 * refreshing the bar and the timer layout.
 */
#include "ui/menu/missions/MissionCardInProgress.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionTypeData.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UISlider.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/WatchArmMovement.h"

namespace Vellgate::UI::Menu::Missions {

// Copies the designer's fields only. The subscription stays behind because its handler captures
// the source card's this; a copy subscribes for itself in Init, and its character count starts at
// 0.
MissionCardInProgress::MissionCardInProgress(const MissionCardInProgress& o)
    : MissionCard(o), _timeRemainingCountdown(o._timeRemainingCountdown), _titleText(o._titleText),
      _timerText(o._timerText), _watchMovement(o._watchMovement), _slider(o._slider), _timerLayout(o._timerLayout),
      _typeColor(o._typeColor), _typeImage(o._typeImage) {}

float MissionCardInProgress::Fill(double minutesLeft, int baseDurationInMinutes) {
    // A base of 0 or less gives a full bar instead of a division by zero. Otherwise 45 of 60
    // minutes left give 1 − 0.75 = 0.25, and 0 left gives 1.
    if (baseDurationInMinutes <= 0) return 1.0f;
    return 1.0f - static_cast<float>(minutesLeft / static_cast<double>(baseDurationInMinutes));
}

void MissionCardInProgress::Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                                 const Localization::IStrings* strings,
                                 Hideout::Missions::MissionService* missionService, Core::IUISystem* uiSystem) {
    MissionCard::Init(std::move(assignment), strings, missionService, uiSystem);
    if (!_assignment) return;
    if (_timeRemainingCountdown) {
        const auto clock = Core::ViewServices::Get<Online::IDateTimeProvider>();
        _timeRemainingCountdown->setEnd(clock->now() + _assignment->timeRemaining());
        _timerUpdated = _timeRemainingCountdown->updated().Subscribe([this](Core::Countdown&) { UpdateSlider(); });
    }
    if (_titleText) _titleText->setText(Text(_assignment->mission().titleStringID()));
    if (_watchMovement) _watchMovement->Setup();
    RefreshFlavors();
    // Draws the bar now, without waiting for the countdown's first update.
    UpdateSlider();
}

void MissionCardInProgress::RefreshFlavors() {
    const Hideout::Missions::MissionTypeData* type = _assignment->mission().missionTypeData();
    if (!type) return;
    // A type without a colour or an icon leaves the template's in place.
    if (_typeColor && type->tabColor) _typeColor->setColor(type->tabColor);
    if (_typeImage && !type->typeIcon.empty()) _typeImage->setSprite(type->typeIcon);
}

void MissionCardInProgress::UpdateSlider() {
    if (!_assignment) return;
    // The layout is realigned only when the text's length changes: going from 5 characters to 4
    // realigns it, a new digit at the same length doesn't. The count starts at 0, so the first
    // non-empty text counts as a change.
    if (_timerText && _timerText->text().size() != _timerCharCount) {
        if (_timerLayout) _timerLayout->Align();
        _timerCharCount = _timerText->text().size();
    }
    if (_slider)
        _slider->setValue(
            Fill(_assignment->timeRemaining().totalMinutes(), _assignment->mission().baseDurationInMinutes()));
}

void MissionCardInProgress::OnClicked() {
    if (!_assignment || !_uiSystem) return;
    // A missing popup or one of another class casts to null, and the tap does nothing.
    if (auto* popup = dynamic_cast<MissionInProgressDetailsPopup*>(_uiSystem->popups().TryGetBound(InProgressPopup)))
        popup->Show(MissionInProgressDetailsPayload{_assignment});
}

void MissionCardInProgress::OnCloned(const Engine::CloneMap& map) {
    MissionCard::OnCloned(map);
    _timeRemainingCountdown = map.Map(_timeRemainingCountdown);
    _titleText = map.Map(_titleText);
    _timerText = map.Map(_timerText);
    _watchMovement = map.Map(_watchMovement);
    _slider = map.Map(_slider);
    _timerLayout = map.Map(_timerLayout);
    _typeColor = map.Map(_typeColor);
    _typeImage = map.Map(_typeImage);
}

void MissionCardInProgress::Reflect(Engine::TypeBuilder<MissionCardInProgress>& t) {
    using C = MissionCardInProgress;
    t.Name("MissionCardInProgress")
        .Base<MissionCard>()
        .Field("_timeRemainingCountdown", &C::_timeRemainingCountdown)
        .Field("_titleText", &C::_titleText)
        .Field("_timerText", &C::_timerText)
        .Field("_watchMovement", &C::_watchMovement)
        .Field("_slider", &C::_slider)
        .Field("_timerLayout", &C::_timerLayout)
        .Field("_typeColor", &C::_typeColor)
        .Field("_typeImage", &C::_typeImage);
}

} // namespace Vellgate::UI::Menu::Missions
