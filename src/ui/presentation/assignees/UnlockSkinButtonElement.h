#pragma once
// The way to get the previewed skin, under the skin strip. A skin-token
// skin shows the unlock button with its price (the enabled colours and
// the price colour when the wallet can pay it, else the disabled ones);
// every other kind shows the get button: "UnlockSkinGetInShop" opens the
// shop, "UnlockSkinGetInSeasonPass" the season pass (interactable only in
// the season of the skin's city, else with its disabled overlay). The perk
// label shows the skin's perk with its size in the "InlineBonusEffect"
// style.
//
// An unlock spends the price once through the skin service (and is saved
// at once), which refuses
// an owned skin: a second tap before the element hides spends nothing and
// opens the not-enough-currency flow, like a price that cannot be paid.
// A done unlock raises onSkinUnlocked and celebrates the skin (the
// celebration popup with the skin's reward kind from _skinLootParameters
// and the talent points before and after); onSkinCelebrationHid follows
// when the popup has closed, at once when there is nothing to celebrate
// it with (no popup, no reward kind for the skin or no flow for the kind;
// logged).
//
// Fails: a get tap on a kind with no destination logs "Skin unlock type
// ({0}), is not supported" at error level and opens nothing.

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/assignees/SkinViewServices.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterSkinParameters;
}
namespace Vellgate::Economy {
class SkinUnlockLootParameters;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class UnlockSkinButtonElement : public Engine::Behaviour {
public:
    static constexpr const char* Source = "CrewPage";
    static constexpr const char* LogTag = "UnlockSkinButtonElement";

    UnlockSkinButtonElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    UnlockSkinButtonElement(const UnlockSkinButtonElement& other);

    // Designer data.
    Engine::SceneObject* _unlockButton = nullptr;
    Engine::Label* _unlockButtonPriceLabel = nullptr;
    Engine::Color _unlockButtonInsufficientCurrencyColor{0.9f, 0.3f, 0.3f, 1.0f};
    Core::BaseLayout* _unlockButtonLayout = nullptr;
    Core::ButtonEffect* _unlockButtonButtonEffect = nullptr;
    Engine::SceneObject* _getButton = nullptr;
    Engine::Label* _getButtonLabel = nullptr;
    Core::ButtonEffect* _getButtonButtonEffect = nullptr;
    Engine::SceneObject* _getButtonDisabledOverlay = nullptr;
    Engine::Label* _playerPerkDescriptionLabel = nullptr;
    std::vector<Economy::SkinUnlockLootParameters*> _skinLootParameters;

    // Remembers the unlock button's colours and the price colour as made.
    void Init(const SkinViewServices& services);
    void SetCharacterSkin(Crew::CharacterSkinParameters* skin);
    void OnTappedUnlock();
    void OnTappedGet();
    void StartButtonGlow();
    void StopButtonGlow();

    bool CanUnlock() const;
    Crew::CharacterSkinParameters* characterSkinParameters() const { return _characterSkinParameters; }
    Engine::EventView<Crew::CharacterSkinParameters&> onSkinUnlocked() { return _onSkinUnlocked.view(); }
    Engine::EventView<Crew::CharacterSkinParameters&> onSkinCelebrationHid() { return _onSkinCelebrationHid.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UnlockSkinButtonElement>& t);

private:
    void UpdateElement();
    bool IsPriceSupported() const;
    void Celebrate(Crew::CharacterSkinParameters& skin);

    SkinViewServices _services;
    Crew::CharacterSkinParameters* _characterSkinParameters = nullptr;
    Core::ButtonColors* _enabledButtonColors = nullptr;
    Core::ButtonColors* _disabledButtonColors = nullptr;
    Engine::Color _unlockButtonCurrencyColor = Engine::Color::White;
    Engine::Event<Crew::CharacterSkinParameters&> _onSkinUnlocked;
    Engine::Event<Crew::CharacterSkinParameters&> _onSkinCelebrationHid;
    Engine::Subscription _unlockTapped;
    Engine::Subscription _getTapped;
};

} // namespace Vellgate::UI::Presentation
