#pragma once
// The pause popup's micro-mission cell: the title (the text of
// _titleIDKey), the objective, a progress bar at progress / goal (full
// for a goal of 0) with the progress and "/{goal}" rounded half to even,
// and the bonus icon while a bonus raised the mission's reward. Without a
// mission the cell's object is inactive.

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"
#include "ui/run/MicroMissionState.h"

#include <optional>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run::PausePopupInternal {

class MicroMission : public Engine::Behaviour {
public:
    MicroMission() = default;
    MicroMission(const MicroMission& other);

    Engine::Label* _title = nullptr;
    Localization::StringIDKey _titleIDKey;
    Core::BaseLayout* _headerLayout = nullptr;
    Core::UISlider* _progressSlider = nullptr;
    Engine::Label* _objectiveLabel = nullptr;
    Engine::SceneObject* _bonusRewardsActiveIcon = nullptr;

    void SetMission(const std::optional<MicroMissionState>& microMission, const Localization::IStrings& strings);

    // The bar's fill for a mission: progress / goal, full for a goal of 0.
    static float Fill(float progress, float goal);
    // A count as the bar writes it: rounded to the nearest integer, halves to even.
    static int Rounded(float value);
    // A mission's progress on a bar: the fill and the two counts.
    static void ShowProgress(Core::UISlider& bar, const MicroMissionState& mission);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MicroMission>& t);
};

} // namespace Vellgate::UI::Run::PausePopupInternal
