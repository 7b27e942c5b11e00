#pragma once
// One day's card of the daily gift tab (weekday index 0 Monday ... 6
// Sunday). Init stores the day, the gift system and the texts and shows
// the localized day name in the header; SetupCard picks the card's look
// from the day, today's weekday and the gift's claimed flag (Look::Of):
// today's unclaimed gift is claimable at once, an earlier unclaimed one
// after a video, a later one is locked. The claim button claims through
// the gift system and refreshes the card only when something was paid;
// the locked button shows a brief "DailyGiftLockedTooltip" naming the day.
//
// The brief poster and the palette come from InitializeType; without them
// the locked brief is not shown and the belt keeps its colour.
//
// Fails: Init with a day outside 0..6 throws ArgumentOutOfRangeError.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/CardModuleColors.h"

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

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
}
namespace Vellgate::UI::Core {
class ColorAsset;
class ColorData;
class GlowEffect;
class SetGradientColor;
class SetGraphicColor;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class IBriefPoster;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DailyGiftCard : public Engine::Behaviour {
public:
    static constexpr int SundayDayIndex = 6;
    static constexpr int LockedBriefSize = 22;
    static constexpr const char* DayHeaderKeys[7] = {"DailyGiftMonday",   "DailyGiftTuesday", "DailyGiftWednesday",
                                                     "DailyGiftThursday", "DailyGiftFriday",  "DailyGiftSaturday",
                                                     "DailyGiftSunday"};

    // Which colour set a part of the card takes.
    enum class ColorSet { Regular, Ad, Selected };
    // Which colour the belt fill takes: the palette's apple or royal, or the card's sky.
    enum class BeltColor { Apple, Sky, Royal };
    // Which of the card's colours the rays and the glitch take.
    enum class Accent { Lemon, White, Clover, Indigo };

    // The card's look for a day, today's weekday and the gift's claimed flag.
    struct Look {
        bool todayClaimable = false;
        bool missedClaimable = false;
        bool locked = false;
        bool claimed = false;
        Accent rays = Accent::White;
        float raysOpacity = 0.03f;
        Accent glitch = Accent::Indigo;
        float glitchOpacity = 0.2f;
        ColorSet baseColors = ColorSet::Regular;
        ColorSet volumeColors = ColorSet::Regular;
        BeltColor beltFill = BeltColor::Royal;
        bool checkmarkShown = false; // also the overlay
        bool lockShown = false;
        bool adIconShown = false;
        bool claimTextShown = false;
        bool beltShown = true;
        bool buttonInteractable = false;
        bool lockedButtonShown = false;

        static Look Of(int day, int today, bool claimed);
    };

    DailyGiftCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    DailyGiftCard(const DailyGiftCard& other);

    UI::Core::SetGradientColor* _baseColors = nullptr;
    UI::Core::SetGraphicColor* _volume = nullptr;
    UI::Core::SetGraphicColor* _glitch = nullptr;
    UI::Core::SetGraphicColor* _rays = nullptr;
    Engine::SceneObject* _belt = nullptr;
    Engine::Image* _beltFill = nullptr;
    Engine::Image* _dailyGiftIcon = nullptr;
    Engine::SceneObject* _lockIcon = nullptr;
    Engine::SceneObject* _checkmarkIcon = nullptr;
    Engine::SceneObject* _adIcon = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::Label* _dayHeader = nullptr;
    Engine::Label* _dailyGiftValueText = nullptr;
    Engine::SceneObject* _claimText = nullptr;
    UI::Core::ColorAsset* _clover = nullptr;
    UI::Core::ColorAsset* _indigo = nullptr;
    UI::Core::ColorAsset* _lemon = nullptr;
    UI::Core::ColorAsset* _sky = nullptr;
    UI::Core::ColorAsset* _white = nullptr;
    UI::Presentation::CardModuleColors _regularColors;
    UI::Presentation::CardModuleColors _adColors;
    UI::Presentation::CardModuleColors _selectedColors;
    UI::Core::GlowEffect* _glowEffect = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Button* _lockedButton = nullptr;

    static void InitializeType(Engine::Provider<UI::Menu::IBriefPoster> briefPoster,
                               Engine::Provider<UI::Core::ColorData> colorData);
    static void ResetTypeForTests();

    void Init(int dayIndex, Progression::IDailyGiftSystem* dailyGiftSystem, const Localization::IStrings* strings);
    void SetupCard();
    // Glows when the day is today and its gift is unclaimed.
    void SetGlowEffect();
    void SetGlowEffect(bool active);
    void OnClicked();
    void OnClickedLocked();

    int dayIndex() const { return _dayIndex; }
    const std::string& localizedDay() const { return _localizedDay; }
    const Look& look() const { return _look; }
    bool glowing() const { return _glowing; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailyGiftCard>& t);

private:
    const UI::Presentation::CardModuleColors& ColorsOf(ColorSet set) const;
    UI::Core::ColorAsset* AccentOf(Accent accent) const;
    Look CurrentLook() const;

    Progression::IDailyGiftSystem* _dailyGiftSystem = nullptr;
    const Localization::IStrings* _strings = nullptr;
    int _dayIndex = -1;
    std::string _localizedDay;
    Look _look;
    bool _glowing = false;
    Engine::Subscription _clicked;
    Engine::Subscription _lockedClicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
