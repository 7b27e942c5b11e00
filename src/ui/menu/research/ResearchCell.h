#pragma once
// One research slot in the selection popup: the research colour as the
// title (in the character's colour), the character's status, and, while
// the slot can start, its price, duration and stars.
//
// Status: a locked character shows the lock icon, the locked subtitle and
// the bottom bar in the locked colour; a free one the available subtitle;
// an away one the away icon and label in the away colour, with the
// on-mission subtitle when the assignment is a mission. The cell takes taps
// and shows the timer only while the slot can start; the locked overlay
// covers it otherwise. canStart (for the onboarding arrow) also asks that
// the wallet can pay: an unaffordable slot can still be chosen.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "hideout/ResearchRoom.h"
#include "ui/presentation/TransformSetup.h"

#include <functional>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ClickEffect;
class ColorAsset;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class AssigneeStarDisplay;
class RenderedImage;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Menu::Research {

class InfoCell;

class ResearchCell : public Engine::Behaviour {
public:
    using Slot = Hideout::ResearchRoom::AssignmentInfo;

    ResearchCell() = default;
    ResearchCell(const ResearchCell& other);
    ~ResearchCell() override;

    // Designer data.
    Engine::Button* _cellButton = nullptr;
    Engine::SceneObject* _lockedOverlay = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _subTitle = nullptr;
    Core::BaseLayout* _infoContent = nullptr;
    InfoCell* _infoCellTemplate = nullptr;
    InfoCell* _infoCellResearchTokenTemplate = nullptr;
    Presentation::RenderedImage* _characterImage = nullptr;
    Presentation::TransformSetup _characterTransformSetup;
    Engine::Image* _bottomBarBackground = nullptr;
    Core::ColorAsset* _defaultColor = nullptr;
    Core::ColorAsset* _awayColor = nullptr;
    Core::ColorAsset* _lockedColor = nullptr;
    Engine::SceneObject* _lockedIcon = nullptr;
    Engine::SceneObject* _awayIcon = nullptr;
    Engine::Label* _awayLabel = nullptr;
    Presentation::AssigneeStarDisplay* _starDisplay = nullptr;
    Core::BaseLayout* _timerLayout = nullptr;
    Engine::Label* _timerLabel = nullptr;
    Engine::SceneObject* _animatedArrow = nullptr;
    Core::ClickEffect* _clickEffect = nullptr;

    void Init(Slot* slot, std::function<void(Slot*)> onAssignmentClicked, Localization::IStrings* strings,
              Economy::IWallet* wallet);
    void Refresh();
    // The character is unlocked and free, the slot can start and the wallet can pay.
    bool canStart() const;
    // Taps reach OnClicked (the slot can start).
    bool tappable() const { return _clicked.active(); }
    void SetAnimatedArrowActive(bool active);
    void OnClicked();
    Slot* assignment() const { return _assignment; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ResearchCell>& t);

private:
    std::string Text(std::string_view key) const;

    Localization::IStrings* _strings = nullptr;
    Economy::IWallet* _wallet = nullptr;
    Slot* _assignment = nullptr;
    std::function<void(Slot*)> _onAssignmentClicked;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Research
