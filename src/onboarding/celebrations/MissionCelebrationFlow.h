#pragma once
// Celebrates a claimed mission: the entry's reward is a mission assignment
// loot carrying the crew and robots who did it (the claim has paid the
// mission's loot, the entry's subRewards). Init shows each assignee's model
// (crew first, robots last, in their order) in the slot arrays: with
// exactly two assignees the medium pair, else the large (crew) and small
// (others) arrays, the i-th assignee in slot i of its array; each model
// plays its big celebration, a robot's shadow is switched on. The rewards
// fill the loot elements from the first (amounts in the bonus colour while
// the mission-reward bonus is active); rewards beyond the elements are not
// listed. Then the general flow; while it waits for the tap the models
// cheer in turn: 5 s, then each 3 s after the other, round again.
//
// Fails: an entry without a mission assignment loot shows no models; an
// assignee beyond its array's slots is skipped with an error log.

#include "engine/reflect/Provider.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"

#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Engine {
class Image;
class Label;
class SceneObject;
} // namespace Engine

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {
class RenderedImage;
class UIAnimatable;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

// One reward slot of the mission celebration.
class MissionCelebrationLootElement {
public:
    Engine::SceneObject* _sceneObject = nullptr;
    Engine::Image* _image = nullptr;
    UI::Presentation::RenderedImage* _renderImage = nullptr;
    Engine::Label* _amountText = nullptr;
    UI::Core::SetGraphicColor* _amountColorSetter = nullptr;

    void SetActive(bool active);
    // The amount in amountColor; the kind's big icon (else its icon) in the
    // image, else its UI model in the render image; a kind with neither
    // leaves the element's pictures as they were.
    void SetLoot(const Economy::Loot& loot, UI::Core::ColorAsset* amountColor);

    void Map(const Engine::CloneMap& map);
    static void Reflect(Engine::TypeBuilder<MissionCelebrationLootElement>& t);
};

class MissionCelebrationFlow final : public GeneralCelebrationFlow {
public:
    static constexpr float CheerPause = 5.0f;
    static constexpr float CheerInterval = 3.0f;
    // The most assignees a mission takes (its crew slots); the content
    // check holds every slot array to it (the medium pair to two).
    static constexpr std::size_t MaxAssignees = 3;

    MissionCelebrationFlow();
    MissionCelebrationFlow(const MissionCelebrationFlow& other);
    ~MissionCelebrationFlow() override;

    // Designer data.
    std::vector<MissionCelebrationLootElement> _lootElements;
    UI::Core::BaseLayout* _lootLayout = nullptr;
    std::vector<UI::Presentation::RenderedImage*> _largeAssigneeRenders;
    std::vector<UI::Presentation::RenderedImage*> _smallAssigneeRenders;
    std::vector<UI::Presentation::RenderedImage*> _mediumAssigneeRenders;
    std::vector<UI::Presentation::RenderedImage*> _mediumSmallAssigneeRenders;
    UI::Core::ColorAsset* _regularAmountColor = nullptr;
    UI::Core::ColorAsset* _modifiedAmountColor = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoEnd() override;

    const std::vector<UI::Presentation::UIAnimatable*>& assigneeAnimatables() const { return _assigneeAnimatables; }

    static void InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceProvider);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionCelebrationFlow>& t);

protected:
    Engine::Routine PostFlowAnimation() override;

private:
    void ShowAssignees();
    void ClearRenders();

    std::vector<UI::Presentation::UIAnimatable*> _assigneeAnimatables;
};

} // namespace Vellgate::Onboarding
