#pragma once
// One skin in the skin strip: its look follows whether it is previewed
// (selected element, scale 1.1, no drop shadow), equipped (check mark) and
// owned (card colour of its rarity, tab, cost, talent points). The cost
// shows how the skin is had: a skin-token skin the balance against the
// price, "<color=#RRGGBB>balance</color>/price" in the can-afford or the
// cannot-afford colour, kept current by the wallet's changes while the
// card lives; "Shop", "Loot", "Gold Pass" (the season's name and a lock
// for a skin of another city than the running season's) and "Level 50".
// Tapping the card runs its click action with the skin.
//
// Fails: an unlock type outside the five kinds is invalid skin data: the
// price throws ArgumentOutOfRangeError for "skinUnlockType".

#include "engine/base/Color.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/assignees/SkinViewServices.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
class CharacterSkinParameters;
} // namespace Vellgate::Crew
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class SkinSelectionCard : public Engine::Behaviour {
public:
    static constexpr const char* PriceFormat = "<color={0}>{1}</color>/{2}";
    static constexpr float SelectedScale = 1.1f;

    SkinSelectionCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    SkinSelectionCard(const SkinSelectionCard& other);
    ~SkinSelectionCard() override;

    // Designer data.
    Engine::Image* _cardImage = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Image* _thumbnail = nullptr;
    Engine::SceneObject* _selectedElement = nullptr;
    Engine::SceneObject* _dropShadow = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    Engine::SceneObject* _tab = nullptr;
    Engine::Image* _talentPointsImage = nullptr;
    Engine::Image* _costIcon = nullptr;
    Core::BaseLayout* _costLayout = nullptr;
    Engine::Label* _costLabel = nullptr;
    Core::ColorAsset* _priceLabelColor = nullptr;
    Core::ColorAsset* _canEffortLabelColor = nullptr;
    Core::ColorAsset* _cannotEffortLabelColor = nullptr;
    Core::ColorAsset* _redirectLabelColor = nullptr;
    Engine::Color _lockedThumbnailColor{0.35f, 0.35f, 0.35f, 1.0f};
    std::string _shopIcon;
    std::string _goldPassIcon;
    std::string _lockIcon;

    void Init(const SkinViewServices& services) { _services = services; }
    void SetupSkin(Crew::CharacterSkinParameters& skinParameter, Crew::CharacterData& characterData, bool isUnlocked,
                   bool isSelected, std::function<void(Crew::CharacterSkinParameters&)> onClickedAction);
    void UpdateSelected(bool isSelected, bool isEquipped, bool isUnlocked);
    void UpdatePrice();
    // Bound to the card's button.
    void OnClicked();

    Crew::CharacterSkinParameters* characterSkinParameters() const { return _characterSkinParameters; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinSelectionCard>& t);

private:
    SkinViewServices _services;
    Crew::CharacterSkinParameters* _characterSkinParameters = nullptr;
    std::function<void(Crew::CharacterSkinParameters&)> _onClickedAction;
    bool _isUnlocked = false;
    Engine::Subscription _walletChanged;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Presentation
