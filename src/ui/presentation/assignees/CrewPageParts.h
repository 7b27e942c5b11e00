#pragma once
// The small parts of the crew page and the robot screen that the
// presentation modules drive, in their least forms:
// - ScoreTokenCelebrationModule: the score-token celebration after a
//   character's level-up; ShowCelebration runs for _duration seconds of
//   scaled time showing the tokens before, then the tokens after, and
//   raises onCelebrationDismissed when it ends.
// - SkinsButtonElement: the skins button ("<caption> owned/available"
//   with the caption of "SkinsButtonText", icon, the breadcrumb of
//   purchasable skins, glow). Its unlock effect hides the container, plays
//   after _unlockDelay and at the effect's apex shows the container
//   growing from _fromScale to 1 with an out-back ease of _overshoot;
//   isPlayingUnlockEffect holds until the effect is over. A tap raises
//   onClicked.
// - AbilityElement: an assignee's ability (icon, efficiency now and at
//   the next star, description) with its count-up.
// - UpgradeRoomToLevelUpRobotPanel: the panel saying how many room stars
//   the robot room needs before a robot can level further.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"
#include "ui/presentation/UnlockEffect.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class Routine;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
class CharacterSkinParameters;
} // namespace Vellgate::Crew
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class ButtonEffect;
}
namespace Vellgate::UI::Menu {
class Breadcrumb;
class BreadcrumbAsset;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Presentation {

class CharacterPresentationModule;

class ScoreTokenCelebrationModule : public Engine::Behaviour {
public:
    struct Shown {
        int tokensBefore = 0;
        int tokensAfter = 0;
        int tokenCap = 0;
        bool gainedMultiplier = false;
    };

    ScoreTokenCelebrationModule() = default;
    // A copy (an instantiated template) takes the designer data only.
    ScoreTokenCelebrationModule(const ScoreTokenCelebrationModule& other)
        : Engine::Behaviour(other), _scoreTokenLabel(other._scoreTokenLabel), _duration(other._duration) {}

    Engine::Label* _scoreTokenLabel = nullptr;
    float _duration = 1.0f;

    Engine::RoutineHandle ShowCelebration(int tokensBefore, int tokensAfter, int tokenCap, bool gainedMultiplier);
    bool isCelebrationPlaying() const { return _playing > 0; }
    Engine::EventView<> onCelebrationDismissed() { return _dismissed.view(); }
    const std::optional<Shown>& lastShown() const { return _lastShown; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ScoreTokenCelebrationModule>& t);

private:
    Engine::Routine Celebrate(Shown shown);

    int _playing = 0;
    std::optional<Shown> _lastShown;
    Engine::Event<> _dismissed;
};

class SkinsButtonElement : public Engine::Behaviour {
public:
    static constexpr const char* LabelFormat = "{0} {1}/{2}";

    SkinsButtonElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    SkinsButtonElement(const SkinsButtonElement& other);
    ~SkinsButtonElement() override;

    Engine::SceneObject* _skinsButtonContainer = nullptr;
    Engine::Label* _skinsButtonLabel = nullptr;
    Engine::Image* _skinsButtonImage = nullptr;
    Core::ButtonEffect* _buttonEffect = nullptr;
    Engine::Button* _button = nullptr;
    // The button's badge: it shows only the breadcrumb Refresh was given.
    Menu::Breadcrumb* _breadcrumb = nullptr;
    UnlockEffect* _unlockEffect = nullptr;
    float _unlockDelay = 0.2f;
    float _fromScale = 0.5f;
    float _overshoot = 1.7f;

    void Init(const Localization::IStrings& strings);
    void Refresh(const std::string& skinsButtonSprite, int owned, int available, Menu::BreadcrumbAsset* breadcrumb);
    void SetActive(bool active);
    void PlayUnlockEffect();
    // Bound to the button.
    void OnTapped() { _onClicked.Publish(); }
    void StartButtonGlow();
    void StopButtonGlow();
    bool isPlayingUnlockEffect() const { return _isPlayingUnlockEffect; }
    Menu::BreadcrumbAsset* breadcrumb() const { return _breadcrumbAsset; }
    Engine::EventView<> onClicked() { return _onClicked.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinsButtonElement>& t);

private:
    Engine::Routine UnlockSequence();

    std::string _skinsButtonString;
    Menu::BreadcrumbAsset* _breadcrumbAsset = nullptr;
    bool _isPlayingUnlockEffect = false;
    Engine::RoutineHandle _unlockRoutine;
    Engine::Event<> _onClicked;
    Engine::Subscription _tapped;
};

class AbilityElement : public Engine::Behaviour {
public:
    Engine::Image* _icon = nullptr;
    Engine::Label* _efficiencyLabel = nullptr;
    Engine::Label* _nextEfficiencyLabel = nullptr;
    Engine::SceneObject* _nextEfficiencyContainer = nullptr;
    Engine::Label* _descriptionLabel = nullptr;

    void Init(const Localization::IStrings& strings) { _strings = &strings; }
    void SetActive(bool active);
    void Setup(const std::string& icon, float efficiency, std::optional<float> nextEfficiency,
               const std::string& description);
    void CountUp();
    float efficiency() const { return _efficiency; }
    std::optional<float> nextEfficiency() const { return _nextEfficiency; }
    int countUps() const { return _countUps; }

    static std::string PercentOf(float efficiency);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AbilityElement>& t);

private:
    const Localization::IStrings* _strings = nullptr;
    float _efficiency = 0.0f;
    std::optional<float> _nextEfficiency;
    int _countUps = 0;
};

class UpgradeRoomToLevelUpRobotPanel : public Engine::Behaviour {
public:
    std::vector<Engine::SceneObject*> _starSymbols;

    void Show(int roomStars);
    void Hide();
    void Unload() { Hide(); }
    bool isShown() const;
    int shownStars() const { return _shownStars; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UpgradeRoomToLevelUpRobotPanel>& t);

private:
    int _shownStars = 0;
};

} // namespace Vellgate::UI::Presentation
