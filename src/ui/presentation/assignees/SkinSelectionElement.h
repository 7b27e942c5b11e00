#pragma once
// The skin strip under the character's model, shown for one character:
// a card per skin, owned skins first, each group by rarity (lowest first,
// the service's order between equals). The previewed skin is the
// selected card (the equipped one when the strip opens); previewing an
// owned skin equips it at once, a locked one puts it on the model and
// shows the unlock element under the strip. Closing the strip puts the
// equipped skin back on the model when a locked one was previewed.
//
// An unlock previews the new skin (which equips it) and moves its card
// into the owned group; once its celebration has closed the strip's
// unlock effect plays on that card and then goes back where it was.
//
// Dragging turns the model about its up axis by _dragRotationMultiplier x
// the pointer's horizontal delta / the screen's dpi degrees; at the end of
// the drag it turns back the shortest way over _dragReturnDuration.

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/assignees/SkinViewServices.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class Routine;
class Transform;
struct PointerEventData;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
class CharacterSkinParameters;
} // namespace Vellgate::Crew
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Presentation {

class CharacterPresentationModule;
class SkinSelectionCard;
class UnlockEffect;
class UnlockSkinButtonElement;

class SkinSelectionElement : public Engine::Behaviour {
public:
    static constexpr const char* LogTag = "SkinSelectionElement";

    SkinSelectionElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    SkinSelectionElement(const SkinSelectionElement& other);
    ~SkinSelectionElement() override;

    // Designer data.
    Core::BaseLayout* _contentLayout = nullptr;
    Engine::RectTransform* _contentTransform = nullptr;
    UnlockSkinButtonElement* _unlockSkinButtonElement = nullptr;
    float _scrollToTargetOffset = 320.0f;
    UnlockEffect* _unlockEffect = nullptr;
    Engine::Label* _rarityLabel = nullptr;
    Engine::Label* _skinNameLabel = nullptr;
    SkinSelectionCard* _skinSelectionCardTemplate = nullptr;
    float _dragRotationMultiplier = -50.0f;
    float _dragReturnDuration = 0.5f;

    void Init(CharacterPresentationModule& presentationModule, const SkinViewServices& services);
    void Show(Crew::CharacterData& selectedCharacter);
    void Hide();
    // The cards' click action.
    void SelectSkin(Crew::CharacterSkinParameters& skin);
    void UpdateVisuals();
    void OnDragStart();
    void OnDrag(const Engine::PointerEventData& eventData);
    void OnDragEnd();

    const Crew::CharacterSkinParameters* selectedSkin() const { return _selectedSkin; }
    Crew::CharacterData* shownCharacter() const { return _selectedCharacter; }
    const std::vector<SkinSelectionCard*>& cards() const { return _skinSelectionCards; }
    SkinSelectionCard* CardOf(const Crew::CharacterSkinParameters& skin) const;
    UnlockSkinButtonElement* unlockSkinButtonElement() const { return _unlockSkinButtonElement; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinSelectionElement>& t);

private:
    bool IsOwned(const Crew::CharacterSkinParameters& skin) const;
    void UpdateCards();
    void ScrollTo(const Crew::CharacterSkinParameters& skin);
    void PlayUnlockEffectOn(Crew::CharacterSkinParameters& skin);
    Engine::Routine ReturnUnlockEffect(Engine::Transform* parent, float after);

    CharacterPresentationModule* _presentationModule = nullptr;
    SkinViewServices _services;
    Crew::CharacterData* _selectedCharacter = nullptr;
    Crew::CharacterSkinParameters* _selectedSkin = nullptr;
    std::vector<SkinSelectionCard*> _skinSelectionCards;
    Engine::Vector3 _dragStartRotation{0.0f};
    Engine::Subscription _skinUnlocked;
    Engine::Subscription _skinCelebrationHid;
    Engine::RoutineHandle _unlockEffectReturn;
};

} // namespace Vellgate::UI::Presentation
