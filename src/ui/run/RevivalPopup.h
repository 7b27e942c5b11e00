#pragma once
// The popup that offers a revive after a death (the popup registry's
// revivalPopup). Show(payload) opens it; each showing:
// - offers one free revive while the run has used fewer free revives than
//   its bonus effects grant, else a key revive at payload.reviveCost keys
//   (the label red while the wallet cannot pay) and, once the key offer has
//   been seen before (the onboarding step _onboardingSaveKey) and the run
//   has used fewer ad revives than the game data allows, an ad revive. The
//   first key offer makes the key button glow and marks the step seen.
// - shows the next goal: the personal best ("Highscore", best - score
//   points to go) while the score does not beat it, else the next
//   leaderboard entry, if any (without one the panel sits lower).
// - counts down the game data's reviveTime on the scaled frame time once
//   shown: the timer image fills 1 - t/D, from half time on the timer
//   shakes and the lightning shows; the step after t reaches D ends the
//   offer (EndRun(true)). Covered by another popup it pauses, with the
//   elapsed time cut back to at most half the duration.
// - keeps the device save's resume-run record invalid until a revive
//   starts, and the run's main camera off behind it (on again after a
//   revive).
// - reports each revive, and the death that ends the offer (TimeoutDeath
//   when the countdown ran out, else FastDeath), to the revive analytics.
// A revive (free, keys through Wallet TrySpend "RevivalPopup"/"Revival",
// or a watched ad) counts itself in the run and closes the popup; onHid
// then gets {true, kind} when the popup has hidden. A time-out hands
// {false, TimeoutDeath} over at once and leaves the popup open for the
// next screen to close; a popup closed any other way hands over the same
// when it has hidden. onHid runs once per showing. After the offer has
// ended or a revive has started, presses do nothing and the buttons are
// not interactable; each ad request accepts one answer, its own, while
// the offer still waits for it.
//
// Fails: a revive kind other than the three revives is an
// ArgumentOutOfRangeError naming "revivalType".

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/core/PopupOf.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/run/RevivalType.h"

#include <functional>
#include <string>

namespace Engine {
class Behaviour;
class Button;
class CloneMap;
class Image;
class Label;
class Routine;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IBonusEffectService;
class ICharacterDataService;
} // namespace Vellgate::Crew
namespace Vellgate::UI::Presentation {
class RenderedImage;
}
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::LiveOps::Progression {
class ISinglePlayerLeaderboardService;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class GlowEffect;
class HorizontalLayout;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class IRevivalPopupHost;

// How an offer ended, handed to the payload's onHid.
struct RevivalPopupResult {
    bool didRevive = false;
    RevivalType revivalType = RevivalType::TimeoutDeath;
    bool reviveWithAdOption = false;
};

// One offer: the key price and who hears how it ended.
struct RevivalPopupPayload {
    int reviveCost = 0;
    std::function<void(const RevivalPopupResult&)> onHid;
};

class RevivalPopup : public Core::PopupOf<RevivalPopupPayload> {
public:
    static constexpr const char* TypeHighscore = "Highscore";
    static constexpr const char* TypeNone = "None";

    using Result = RevivalPopupResult;
    using Payload = RevivalPopupPayload;

    RevivalPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    RevivalPopup(const RevivalPopup& other);

    std::string _onboardingSaveKey;
    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _adFreeLabel = nullptr;
    Engine::Label* _keyCostLabel = nullptr;
    Core::HorizontalLayout* _buttonLayout = nullptr;
    Engine::Button* _reviveWithAdButton = nullptr;
    Engine::Button* _reviveWithKeysButton = nullptr;
    Engine::Button* _reviveForFreeButton = nullptr;
    Core::GlowEffect* _reviveWithKeysGlow = nullptr;
    Engine::Image* _revivalTimerImage = nullptr;
    Engine::Behaviour* _revivalTimershake = nullptr;
    Engine::SceneObject* _revivalTimerLightning = nullptr;
    Core::ColorAsset* _normalCurrencyColor = nullptr;
    Core::ColorAsset* _notEnoughCurrencyColor = nullptr;
    Core::VerticalLayout* _popupRootLayout = nullptr;
    int _topPaddingWithScore = 26;
    int _topPaddingWithoutScore = 80;
    Engine::SceneObject* _nextScoreContainer = nullptr;
    Engine::Label* _scoreTitleLabel = nullptr;
    Engine::Label* _nextGoalInLabel = nullptr;
    Engine::SceneObject* _scoreIcon = nullptr;
    Engine::SceneObject* _medalContainer = nullptr;
    Core::BaseLayout* _nextScoreContentLayout = nullptr;
    // The defeated runner: the selected character's UI model, placed by
    // _characterTransformSetup, added when the popup shows and cleared when
    // it has hidden.
    Presentation::RenderedImage* _renderDestination = nullptr;
    Presentation::TransformSetup _characterTransformSetup;

    // Opens the popup for one offer.
    virtual void Show(Payload payload);
    // Asks the UI system again to show the open popup when it is not on the
    // stack (a request dropped while another popup waited for its
    // screenshot); nothing otherwise.
    virtual void ShowAgain();

    void ReviveForFreePressed();
    void ReviveForKeysPressed();
    void ReviveForAdPressed();
    // Ends the offer without a revive; once per showing.
    void EndRun(bool timedOut);

    std::string GetResultString() const override { return _popupResult; }

    // An offer is open: shown or asked for, its result not handed over yet.
    virtual bool isOpen() const { return _open; }
    // On the UI system's popup stack (not while it waits for its screenshot).
    virtual bool isOnStack();
    // Whether presses still count in this showing.
    bool acceptsPresses() const { return _open && !_movedOn && !_reviving; }
    float timerTime() const { return _timerTime; }
    bool timerPaused() const { return _timerPaused; }
    const std::string& nextGoalType() const { return _nextGoalType; }
    int nextGoalScore() const { return _nextGoalScore; }
    bool reviveWithAdOption() const { return _reviveWithAdOption; }
    // The shown runner's animation; none while no runner is shown.
    Presentation::UIAnimatable* currentCharacterAnimation() const { return _currentCharacterAnimation.get(); }

    static void InitializeType(Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                               Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<LiveOps::Progression::ISinglePlayerLeaderboardService> leaderboard,
                               Engine::Provider<Crew::IBonusEffectService> bonusEffects,
                               Engine::Provider<IRevivalPopupHost> host,
                               Engine::Provider<Crew::ICharacterDataService> characters,
                               Engine::Provider<Analytics::IRevivalAnalytics> analytics = {});
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RevivalPopup>& t);

protected:
    void GainedFocus() override;
    void LostFocus() override;
    void Showing() override;
    void Showed() override;
    void Hiding() override;
    void Hid() override;
    void Loaded() override;

private:
    void SetUpButtons();
    void RefreshKeyColor();
    void SetUpNextGoal();
    void RenderCharacter();
    void SetResumeRecordValid(bool valid);
    void Revive(RevivalType type);
    // The revive or the death to the revive analytics, with the offer as it showed.
    void ReportRevived(RevivalType type);
    void StopInteraction();
    // One countdown step; false once the offer has ended.
    bool StepCountdown();
    Engine::Routine Countdown();

    bool _open = false;
    bool _movedOn = false;
    bool _reviving = false;
    float _timerTime = 0.0f;
    float _duration = 0.0f;
    bool _timerPaused = false;
    bool _reviveWithAdOption = false;
    bool _adAvailableOnShowing = false;
    std::string _popupResult;
    std::string _nextGoalType = TypeNone;
    int _nextGoalScore = -1;
    std::string _scoreGoalInFormatString;
    Economy::CurrencyItem _currentRevivePrice;
    Result _result;
    Engine::RoutineHandle _showRoutine;
    Engine::Handle<Presentation::UIAnimatable> _currentCharacterAnimation;
    // The ad request whose answer is awaited (0: none).
    unsigned _adRequest = 0;
    unsigned _adRequests = 0;
    Engine::Subscription _freeClicked;
    Engine::Subscription _keysClicked;
    Engine::Subscription _adClicked;
};

} // namespace Vellgate::UI::Run
