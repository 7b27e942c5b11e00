/*
 * Fills the mission cell from an optional mission state. SetMission either deactivates the cell's
 * object or activates it and writes each widget that is bound, leaving the bar to ShowProgress,
 * which combines Fill and Rounded. These three are static and use no state of the cell, so another
 * bar can show a mission the same way.
 */
#include "ui/run/PausePopupMicroMission.h"

#include "core/util/NumberExtensions.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/UISlider.h"

#include <cmath>

namespace Vellgate::UI::Run::PausePopupInternal {

MicroMission::MicroMission(const MicroMission& other)
    : Engine::Behaviour(other), _title(other._title), _titleIDKey(other._titleIDKey),
      _headerLayout(other._headerLayout), _progressSlider(other._progressSlider),
      _objectiveLabel(other._objectiveLabel), _bonusRewardsActiveIcon(other._bonusRewardsActiveIcon) {}

float MicroMission::Fill(float progress, float goal) {
    // A mission without a goal is done, not a bar of NaN.
    if (!(goal > 0.0f)) return 1.0f;
    // Not clamped here: a progress of 15 with a goal of 10 gives 1.5.
    return progress / goal;
}

int MicroMission::Rounded(float value) { return Vellgate::Core::Util::NumberExtensions::RoundToInt(value); }

// The fill uses the exact values and only the texts are rounded: 2.5 of 10 fills 0.25 and reads
// "2" and "/10".
void MicroMission::ShowProgress(Core::UISlider& bar, const MicroMissionState& mission) {
    bar.setValue(Fill(mission.progress, mission.goal));
    bar.SetText(std::to_string(Rounded(mission.progress)), Engine::Format("/{0}", Rounded(mission.goal)));
}

void MicroMission::SetMission(const std::optional<MicroMissionState>& microMission,
                              const Localization::IStrings& strings) {
    if (!microMission) {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    const MicroMissionState& mission = *microMission;
    if (_objectiveLabel) _objectiveLabel->setText(mission.objective);
    if (_progressSlider) ShowProgress(*_progressSlider, mission);
    if (_bonusRewardsActiveIcon) _bonusRewardsActiveIcon->SetActive(mission.appliedBonus > 0.0f);
    // A key without a text leaves the title empty.
    if (_title) _title->setText(strings.Get(_titleIDKey).value_or(std::string{}));
    // Comes last, because the title's new text can change the width the layout has to align.
    if (_headerLayout) _headerLayout->Align();
}

// _titleIDKey is a plain value, not a pointer into the cloned tree, so it needs no mapping.
void MicroMission::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _title = map.Map(_title);
    _headerLayout = map.Map(_headerLayout);
    _progressSlider = map.Map(_progressSlider);
    _objectiveLabel = map.Map(_objectiveLabel);
    _bonusRewardsActiveIcon = map.Map(_bonusRewardsActiveIcon);
}

void MicroMission::Reflect(Engine::TypeBuilder<MicroMission>& t) {
    // The registered name differs from the C++ class name, MicroMission.
    t.Name("PausePopupMicroMission")
        .Base<Engine::Behaviour>()
        .Field("_title", &MicroMission::_title)
        .Field("_titleIDKey", &MicroMission::_titleIDKey)
        .Field("_headerLayout", &MicroMission::_headerLayout)
        .Field("_progressSlider", &MicroMission::_progressSlider)
        .Field("_objectiveLabel", &MicroMission::_objectiveLabel)
        .Field("_bonusRewardsActiveIcon", &MicroMission::_bonusRewardsActiveIcon);
}

} // namespace Vellgate::UI::Run::PausePopupInternal
