#pragma once
// The score, next-goal and reward panels of the challenge game-over screen:
// what each shows, and their slide-in from the right. SetContainersOffScreen
// puts each panel its own width plus _slideOutOffset to the right; a
// slide-in brings it to x = 0 in _slideInDuration seconds (ease out back)
// with its sound. The goal and reward slide-ins give nothing to wait for
// when their panel is hidden, so the reveal goes straight on.
//
// Slides run inside the caller's routine and stop moving a panel once the
// panel is gone.

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Events {
class IMedal;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class IUISound;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run::Challenges {

class ChallengeScoreInformationContainer : public Engine::Behaviour {
public:
    ChallengeScoreInformationContainer();
    // A copy (an instantiated template) takes the designer data only.
    ChallengeScoreInformationContainer(const ChallengeScoreInformationContainer& other);
    ~ChallengeScoreInformationContainer() override;

    // Designer data.
    Engine::Label* _currentScoreHeader = nullptr;
    Engine::Label* _currentScoreLabel = nullptr;
    Core::SetGraphicColor* _currentScoreColorSetter = nullptr;
    Core::ColorAsset* _crashedColor = nullptr;
    Core::ColorAsset* _notCrashedColor = nullptr;
    Engine::Label* _nextGoalLabel = nullptr;
    Engine::SceneObject* _nextGoalContainer = nullptr;
    Engine::Image* _currentMedalImage = nullptr;
    Engine::Image* _nextMedalImage = nullptr;
    Engine::Image* _currentScoreIcon = nullptr;
    Engine::Image* _nextScoreIcon = nullptr;
    Core::BaseLayout* _currentScoreLayout = nullptr;
    Core::BaseLayout* _nextGoalLayout = nullptr;
    Engine::Image* _newBestLabel = nullptr;
    std::string _crashedSprite;
    Engine::SceneObject* _rewardContainer = nullptr;
    Engine::Label* _rewardAmount = nullptr;
    Engine::RectTransform* _scoreContainerTransform = nullptr;
    Engine::RectTransform* _goalContainerTransform = nullptr;
    Engine::RectTransform* _rewardContainerTransform = nullptr;
    float _slideOutOffset = 0.0f;
    float _slideInDuration = 0.3f;
    std::string _scoreSlideInAudioDefinition;
    std::string _goalSlideInAudioDefinition;
    std::string _rewardSlideInAudioDefinition;

    void SetScoreIcon(const std::string& sprite);
    void SetSeasonPassXpReward(const std::optional<std::string>& amount);
    void SetCurrentScore(const std::string& score);
    void SetCurrentScoreHeader(const std::string& header);
    void SetCurrentMedal(const LiveOps::Events::IMedal* medal);
    void SetPersonalBest(bool personalBest);
    void SetCrashed(bool crashed);
    void SetNextGoal(const std::string& goal);
    void SetNextMedal(const LiveOps::Events::IMedal* medal);
    void SetContainersOffScreen();
    std::optional<Engine::Routine> SlideInScore();
    std::optional<Engine::Routine> SlideInGoal();
    std::optional<Engine::Routine> SlideInReward(bool hasLastMedal);
    // Makes the three slide-in sounds (the screen's Loaded).
    void Loaded();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeScoreInformationContainer>& t);

private:
    Engine::Routine Slide(Engine::RectTransform* panel, Core::IUISound* sound);

    std::unique_ptr<Core::IUISound> _scoreSlideInAudioInstance;
    std::unique_ptr<Core::IUISound> _goalSlideInAudioInstance;
    std::unique_ptr<Core::IUISound> _rewardSlideInAudioInstance;
};

} // namespace Vellgate::UI::Run::Challenges
