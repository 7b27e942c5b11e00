/*
 * Places a box over the end of a slider's fill: the caller hands in the position and the fill, the
 * pivot is worked out from the fill and the background's width, and the values last applied are
 * kept so that a call with nothing new returns early.
 */
#include "ui/menu/missions/MissionPowerBox.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseLayout.h"

#include <cmath>

namespace Vellgate::UI::Menu::Missions {

namespace {
// The tolerance grows with the size of a and never drops below 1e-5, so a width of 400 counts as
// unchanged within 0.004.
bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::fmax(1.0f, std::fabs(a)); }
} // namespace

void MissionPowerBox::SetPowerLevel(int level) {
    if (_powerLable) _powerLable->setText(Engine::Format("{0}", level));
    if (_backgroundLayout) _backgroundLayout->Align();
}

void MissionPowerBox::UpdatePosition(Engine::Vector2 position, float sliderValue) {
    if (!_rectTransform) _rectTransform = Engine::RectTransform::Of(sceneObject());
    if (!_rectTransform) return;
    Engine::RectTransform* background = _background ? _background : _rectTransform;
    const float w = background->rect().width;
    if (Approximately(w, _previousWidth) && position == _previousPosition &&
        Approximately(sliderValue, _previousSliderValue))
        return;
    // With w 200 and both paddings 20 the pivot runs from 0.1 to 0.9, so a sliderValue of 0.25
    // gives 0.3. A background without width keeps the old pivot, as the paddings can't be divided
    // by zero.
    if (w > 0.0f) {
        const float left = _leftPadding / w;
        const float right = (w - _rightPadding) / w;
        Engine::Vector2 pivot = _rectTransform->pivot();
        pivot.x = left + (right - left) * sliderValue;
        _rectTransform->setPivot(pivot);
    }
    _rectTransform->setAnchoredPosition(position);
    if (_pointerTransform) _pointerTransform->setLocalPosition(Engine::Vector3(0.0f));
    _previousWidth = w;
    _previousPosition = position;
    _previousSliderValue = sliderValue;
}

void MissionPowerBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _powerLable = map.Map(_powerLable);
    _pointerTransform = map.Map(_pointerTransform);
    _backgroundLayout = map.Map(_backgroundLayout);
    _background = map.Map(_background);
    // Dropped so that the clone's next UpdatePosition looks up the transform of its own scene
    // object.
    _rectTransform = nullptr;
}

void MissionPowerBox::Reflect(Engine::TypeBuilder<MissionPowerBox>& t) {
    t.Name("MissionPowerBox")
        .Base<Engine::Behaviour>()
        .Field("_powerLable", &MissionPowerBox::_powerLable)
        .Field("_leftPadding", &MissionPowerBox::_leftPadding)
        .Field("_rightPadding", &MissionPowerBox::_rightPadding)
        .Field("_pointerTransform", &MissionPowerBox::_pointerTransform)
        .Field("_backgroundLayout", &MissionPowerBox::_backgroundLayout)
        .Field("_background", &MissionPowerBox::_background);
}

} // namespace Vellgate::UI::Menu::Missions
