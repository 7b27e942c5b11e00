/*
 * Shows the run's progress as a marker moving along a bar, with a marker for each additional exit
 * that punches and fades once the player passes it. Init clears the last run's map, subscribes to
 * the total distance and places the exits; after that each distance change moves the player and
 * plays the reactions that are due. _exits holds the markers not yet passed, keyed by height.
 * InitializeType supplies the game controller from which the one-argument Init reads the distance.
 */
#include "ui/run/challenges/MiniMapElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "ui/run/ChallengeHudTweens.h"

#include <vector>

namespace Vellgate::UI::Run::Challenges {

namespace {

// One provider serves all instances; as a function static it is built on first use, whatever the
// order of static initialisation.
Engine::Provider<Vellgate::Run::IGameController>& MiniMapControllerProvider() {
    static Engine::Provider<Vellgate::Run::IGameController> provider;
    return provider;
}

} // namespace

// Copies the references and the tuning values only; the subscription, the exits and the clean-up
// flag belong to the source's run.
MiniMapElement::MiniMapElement(const MiniMapElement& other)
    : Engine::Behaviour(other), _root(other._root), _playerContainer(other._playerContainer),
      _exitTemplate(other._exitTemplate), _exitContainer(other._exitContainer), _punchStrength(other._punchStrength),
      _punchDuration(other._punchDuration), _punchVibrato(other._punchVibrato),
      _punchElasticity(other._punchElasticity), _exitFadeAmount(other._exitFadeAmount),
      _exitFadeDuration(other._exitFadeDuration), _exitFadeStartDelay(other._exitFadeStartDelay) {}

void MiniMapElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _root = map.Map(_root);
    _playerContainer = map.Map(_playerContainer);
    _exitTemplate = map.Map(_exitTemplate);
    _exitContainer = map.Map(_exitContainer);
}

void MiniMapElement::InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerProvider) {
    MiniMapControllerProvider() = std::move(gameControllerProvider);
}

void MiniMapElement::ResetForTests() { MiniMapControllerProvider() = {}; }

void MiniMapElement::Init(const Vellgate::Run::MiniMapInfo& miniMapInfo) {
    const Vellgate::Run::IRunData::IntValue* distance = nullptr;
    // A link missing anywhere in this chain leaves distance null: the exits are still laid out,
    // but the player's marker stays at 0.
    if (auto& provider = MiniMapControllerProvider())
        if (auto controller = provider())
            if (Vellgate::Run::IRun* run = controller->currentRun())
                if (Vellgate::Run::IRunData* data = run->runData()) distance = &data->totalDistance();
    Init(miniMapInfo, distance);
}

void MiniMapElement::Init(const Vellgate::Run::MiniMapInfo& miniMapInfo,
                          const Vellgate::Run::IRunData::IntValue* totalDistance) {
    Cleanup();
    _miniMapInfo = miniMapInfo;
    if (totalDistance)
        _distanceChanged =
            totalDistance->onChanged().Subscribe([this](const int& distance) { OnDistanceChanged(distance); });
    if (_playerContainer) _playerContainer->setAnchoredPosition({_playerContainer->anchoredPosition().x, 0.0f});
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    const float length = _miniMapInfo.totalLevelLength();
    if (_exitTemplate && _exitContainer && scenes && length > 0.0f && _miniMapInfo.additionalExits()) {
        const float height = _exitContainer->rect().height;
        for (float exit : *_miniMapInfo.additionalExits()) {
            Engine::Image* marker = scenes->Instantiate(*_exitTemplate, _exitContainer);
            marker->sceneObject()->SetActive(true);
            // At height 400 and length 2000 an exit at 500 sits at 100. The player is placed by
            // the height of _root instead, so the two heights must agree for an exit to react as
            // the marker meets it.
            const float y = height * (exit / length);
            if (auto* rect = Engine::RectTransform::Of(marker->sceneObject()))
                rect->setAnchoredPosition({rect->anchoredPosition().x, y});
            _exits.emplace(y, Engine::Handle<Engine::Image>(marker));
        }
    }
    _shouldCleanUp = true;
}

void MiniMapElement::OnDistanceChanged(int distance) {
    const float length = _miniMapInfo.totalLevelLength();
    if (length <= 0.0f) return;
    const float height = _root ? _root->sizeDelta().y : 0.0f;
    const float y = static_cast<float>(distance) / length * height;
    if (_playerContainer) _playerContainer->setAnchoredPosition({_playerContainer->anchoredPosition().x, y});
    // Takes the exits at or below the player: with exits at 100, 150 and 300 and y at 150 the
    // first two react. A jump past several sets them all off in one call.
    const auto end = _exits.upper_bound(y);
    for (auto it = _exits.begin(); it != end; ++it)
        if (Engine::Image* exit = it->second.get()) React(*exit);
    // Erased so that each reacts once, even if the distance falls back; the marker objects stay on
    // the map until Cleanup.
    _exits.erase(_exits.begin(), end);
}

void MiniMapElement::React(Engine::Image& exit) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Transform* transform = exit.sceneObject()->transform();
    auto punch = ChallengeHudTweens::PunchScale(transform, Engine::Vector3(_punchStrength), _punchDuration,
                                                _punchVibrato, _punchElasticity);
    auto fade = ChallengeHudTweens::FadeTo(&exit, _exitFadeAmount, _exitFadeDuration);
    if (!tweens || !punch || !fade) return;
    // The fade is joined to the punch, so its delay counts from the punch's start.
    fade->SetDelay(_exitFadeStartDelay);
    std::shared_ptr<Engine::Sequence> sequence = tweens->CreateSequence();
    sequence->Append(punch).Join(fade);
    sequence->SetTarget(transform);
}

void MiniMapElement::Cleanup() {
    // Before the first Init this does nothing, so children already in the container are left
    // alone. Later it removes every child, so _exitTemplate must live elsewhere.
    if (!_shouldCleanUp) return;
    if (_exitContainer) {
        // Collected first, so that destroying a child cannot shift the indices still to be read.
        std::vector<Engine::SceneObject*> children;
        for (int i = 0; i < _exitContainer->childCount(); ++i)
            children.push_back(_exitContainer->GetChild(i)->sceneObject());
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->SetActive(false);
            Engine::Object::Destroy(*it);
        }
    }
    _exits.clear();
    _distanceChanged.Unsubscribe();
    _shouldCleanUp = false;
}

// Lists the same fields as the copy constructor; a new setting belongs in both.
void MiniMapElement::Reflect(Engine::TypeBuilder<MiniMapElement>& t) {
    t.Name("MiniMapElement")
        .Base<Engine::Behaviour>()
        .Field("_root", &MiniMapElement::_root)
        .Field("_playerContainer", &MiniMapElement::_playerContainer)
        .Field("_exitTemplate", &MiniMapElement::_exitTemplate)
        .Field("_exitContainer", &MiniMapElement::_exitContainer)
        .Field("_punchStrength", &MiniMapElement::_punchStrength)
        .Field("_punchDuration", &MiniMapElement::_punchDuration)
        .Field("_punchVibrato", &MiniMapElement::_punchVibrato)
        .Field("_punchElasticity", &MiniMapElement::_punchElasticity)
        .Field("_exitFadeAmount", &MiniMapElement::_exitFadeAmount)
        .Field("_exitFadeDuration", &MiniMapElement::_exitFadeDuration)
        .Field("_exitFadeStartDelay", &MiniMapElement::_exitFadeStartDelay)
        .Method("InitializeType", &MiniMapElement::InitializeType);
}

} // namespace Vellgate::UI::Run::Challenges
