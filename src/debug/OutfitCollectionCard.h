#pragma once
// One outfit (a character's skin) on the profile's outfit page. Init keeps
// the skin and takes its rarity's card colours; a skin with a perk gets a
// tappable card whose tooltip gives the perk's description (its size in
// the "InlineBonusEffect" style), a skin without one a card that cannot be
// tapped. RefreshSkinCard paints the card in the rarity's owned colour,
// shows the checkmark for an owned skin, the perk's short text and size for
// a locked skin with a perk, and the overlay for every locked skin, then
// puts the skin's menu model into the model view (placed by the owned or
// the locked setup) playing its thumbnail idle. Terminate clears the model
// view. AlignTooltip shifts the tooltip bubble inwards by
// _tooltipOffsetAtEdge when the card sits against its parent's left or
// right edge.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/TransformSetup.h"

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
class ICharactersSkinService;
struct SkinRarityCardColors;
} // namespace Vellgate::Crew

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Menu {
class SetTextTooltipText;
class ToolTipSpeechBubble;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Presentation {
class RenderedImage;
class UIAnimatable;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Debug {

class OutfitCollectionCard : public Engine::Behaviour {
public:
    OutfitCollectionCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    OutfitCollectionCard(const OutfitCollectionCard& other);

    Engine::Image* _cardImage = nullptr;
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::SceneObject* _textElements = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    Engine::Label* _descriptionText = nullptr;
    Engine::Label* _perkBonusText = nullptr;
    UI::Menu::SetTextTooltipText* _tooltipText = nullptr;
    UI::Menu::ToolTipSpeechBubble* _tooltipBubble = nullptr;
    float _tooltipOffsetAtEdge = 0.0f;
    Engine::Button* _cardButton = nullptr;
    UI::Presentation::TransformSetup _unlockedTransformSetup;
    UI::Presentation::TransformSetup _lockedTransformSetup;

    void Init(Crew::ICharactersSkinService& skinService, Localization::IStrings* strings,
              Crew::CharacterData& character, Crew::CharacterSkinParameters& skinParameters);
    void RefreshSkinCard();
    void AlignTooltip();
    void Terminate();

    const Crew::CharacterSkinParameters* skinParameters() const { return _skinParameters; }
    UI::Presentation::UIAnimatable* uiAnimatable() const { return _uiAnimatable; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<OutfitCollectionCard>& t);

private:
    void SetTooltipText();

    Crew::ICharactersSkinService* _skinService = nullptr;
    Localization::IStrings* _strings = nullptr;
    Crew::CharacterData* _character = nullptr;
    Crew::CharacterSkinParameters* _skinParameters = nullptr;
    const Crew::SkinRarityCardColors* _rarity = nullptr;
    UI::Presentation::UIAnimatable* _uiAnimatable = nullptr;
    Engine::Subscription _cardTapped;
};

} // namespace Vellgate::Debug
