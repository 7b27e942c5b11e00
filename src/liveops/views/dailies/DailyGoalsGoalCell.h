#pragma once
// One goal of the daily goals tab. Its look follows the objective's state:
// in progress (progress "current/max", slider value current / max),
// claimable (glowing; its button claims through the tab) and completed;
// a locked goal keeps its look (the tab hides it). Each look has its
// colours (DailyGoalsCellColors): the highlight's colour, and whether the
// cell is faded (the completed look). The title is the
// objective's description, or its id when that is empty. A refused claim
// logs "Something went wrong. Cannot claim objective: " and the id.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Economy {
class DailyGoalsObjective;
}
namespace Vellgate::UI::Core {
class ColorAsset;
class GlowEffect;
class UIFadeGroup;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views::Dailies {

class DailyGoalsTab;

struct DailyGoalsCellColors {
    UI::Core::ColorAsset* highlight = nullptr;
    bool useOverlay = false;

    static void Reflect(Engine::TypeBuilder<DailyGoalsCellColors>& t);
};

class DailyGoalsGoalCell : public Engine::Behaviour {
public:
    static constexpr const char* ClaimFailedMessage = "Something went wrong. Cannot claim objective: ";

    DailyGoalsGoalCell() = default;
    DailyGoalsGoalCell(const DailyGoalsGoalCell& other);

    Engine::SceneObject* _background = nullptr;
    Engine::SceneObject* _leftTab = nullptr;
    Engine::SceneObject* _inprogressState = nullptr;
    Engine::SceneObject* _claimableState = nullptr;
    Engine::SceneObject* _completedState = nullptr;
    Engine::Label* _inprogressTitle = nullptr;
    Engine::Label* _claimableTitle = nullptr;
    Engine::Label* _completedTitle = nullptr;
    Engine::Label* _progressText = nullptr;
    Engine::SceneObject* _progressFill = nullptr;
    UI::Core::GlowEffect* _glowEffect = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Image* _highlight = nullptr;
    UI::Core::UIFadeGroup* _fadeGroup = nullptr;
    DailyGoalsCellColors _inprogressColors;
    DailyGoalsCellColors _claimableColors;
    DailyGoalsCellColors _completedColors;

    void Init(std::shared_ptr<Economy::DailyGoalsObjective> objective, DailyGoalsTab* tab);
    void UpdateVisualState();
    void SetColors(const DailyGoalsCellColors& colors);
    void OnClicked();

    Economy::DailyGoalsObjective* objective() const { return _objective.get(); }
    // The title the cell's state shows.
    std::string title() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailyGoalsGoalCell>& t);

private:
    static Core::Logging::Log& Log();

    std::shared_ptr<Economy::DailyGoalsObjective> _objective;
    DailyGoalsTab* _tab = nullptr;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
