#pragma once
// What the skin cards and the unlock element read: the wallet (its change
// event keeps token prices current), the texts, the skin service, the UI
// system (popups), the talent service, the season pass and the save game
// (written right after an unlock, so a kill keeps the skin with its price
// paid). The skin
// selection element passes them on from the crew presentation module;
// a missing service switches off what needs it.

namespace Vellgate::Crew {
class ICharactersSkinService;
class ITalentService;
} // namespace Vellgate::Crew
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Presentation {

struct SkinViewServices {
    Economy::Wallet* wallet = nullptr;
    const Localization::IStrings* strings = nullptr;
    Crew::ICharactersSkinService* skins = nullptr;
    Core::IUISystem* uiSystem = nullptr;
    Crew::ITalentService* talents = nullptr;
    LiveOps::Progression::ISeasonPassService* seasonPass = nullptr;
    Persistence::Save::ISaveGame* saveGame = nullptr;
};

} // namespace Vellgate::UI::Presentation
