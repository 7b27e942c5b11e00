#pragma once
// The crew page's header and locked overlay.
// - CharacterElement: the normal state's header; SetLargeState moves the
//   header to the large or small anchor's place and sets the background's
//   height (keeping its anchors).
// - CharacterLockedOverlay: what a locked character shows: its name, the
//   locked texts and how to unlock it (the day of the daily surprise that
//   pays it, -1 when none does; the story's text with the stroked style;
//   other origins leave the text as it was).

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
}
namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::LiveOps::Progression {
class IDailySurpriseService;
}
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Presentation {

class CharacterElement : public Engine::Behaviour {
public:
    Engine::RectTransform* _headerElement = nullptr;
    Engine::RectTransform* _background = nullptr;
    Engine::RectTransform* _anchorLarge = nullptr;
    Engine::RectTransform* _anchorSmall = nullptr;
    int _backgroundHeightLarge = 200;
    int _backgroundHeightSmall = 100;

    void SetActive(bool active);
    void SetLargeState(bool large);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CharacterElement>& t);
};

class CharacterLockedOverlay : public Engine::Behaviour {
public:
    // Switches a text to the stroked material of the regular font.
    static constexpr const char* TextRegularStrokedStyle = "<material=\"ui_text_regular_stroked\">";

    struct Payload {
        Crew::CharacterData* characterData = nullptr;
    };

    Engine::Label* _characterNameText = nullptr;
    Engine::Label* _lockedText = nullptr;
    Engine::Label* _howToUnlockText = nullptr;
    Engine::Label* _buttonText = nullptr;

    void Init(const Payload& payload);
    void OnInfoButton();

    Crew::CharacterData* data() const { return _data; }

    static void InitializeType(Engine::Provider<Localization::IStrings> strings,
                               Engine::Provider<LiveOps::Progression::IDailySurpriseService> dailySurprise);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CharacterLockedOverlay>& t);

private:
    Economy::LootParameters* _characterLoot = nullptr;
    Crew::CharacterData* _data = nullptr;
};

} // namespace Vellgate::UI::Presentation
