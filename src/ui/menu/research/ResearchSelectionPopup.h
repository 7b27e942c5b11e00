#pragma once
// The research selection popup (the popup registry's
// researchSelectionPopup): one cell per research slot, made when the popup
// first loads, sorted by the required character's place in the character
// list (unlisted characters last, ties in slot order) and shown in reverse
// of that order. Every showing refreshes the cells and hides their arrows.
// Tapping a cell that can start hands its slot to the payload's
// onPopupClosed and closes the popup.
//
// While the free research tokens key is open, the showing queues its
// onboarding: the guide points at the claim control until the key
// completes; then every cell that can start (and be paid) gets its arrow,
// until the first choice.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "hideout/ResearchRoom.h"
#include "ui/core/PopupOf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterParameterProvider;
} // namespace Vellgate::Crew
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class OnboardingHandle;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Research {

class ResearchCell;

struct ResearchSelectionPopupPayload {
    std::function<void(Hideout::ResearchRoom::AssignmentInfo*)> onPopupClosed;
};

class ResearchSelectionPopup : public Core::PopupOf<ResearchSelectionPopupPayload> {
public:
    using Slot = Hideout::ResearchRoom::AssignmentInfo;

    ResearchSelectionPopup() = default;
    ResearchSelectionPopup(const ResearchSelectionPopup& other);
    ~ResearchSelectionPopup() override;

    // Designer data.
    ResearchCell* _cellTemplate = nullptr;
    Core::VerticalLayout* _cellContainer = nullptr;
    Engine::Label* _header = nullptr;
    Onboarding::OnboardingSaveKey* _freeResearchTokensKey = nullptr;
    Engine::SceneObject* _claimFreeTokensButton = nullptr;
    std::string _freeResearchTokensString;
    Crew::CharacterParameters* _onboardingCharacter = nullptr;

    // In creation (sort) order.
    const std::vector<ResearchCell*>& researchCells() const { return _researchCells; }
    bool cellsAnimating() const { return _cellsAnimating; }

    void OnAssignmentClicked(Slot* slot);
    void RefreshCells();
    void ShowFreeResearchTokensOnboardingIfNeeded();
    // The onboarding's last step: arrows on the cells that can start.
    void StartCellAnimations();

    static void InitializeType(Engine::Provider<Hideout::ResearchRoom> room, Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Crew::ICharacterParameterProvider> characters);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ResearchSelectionPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;

private:
    std::shared_ptr<Hideout::ResearchRoom> _room;
    std::shared_ptr<Economy::IWallet> _wallet;
    std::vector<ResearchCell*> _researchCells;
    bool _cellsAnimating = false;
    Engine::Subscription _tokensCompleted;
    std::shared_ptr<Core::OnboardingHandle> _onboarding;
};

} // namespace Vellgate::UI::Menu::Research
