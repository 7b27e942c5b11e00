/*
 * Builds a row of digit models from a whole number and takes it away again, at once or by a tween.
 * Spawn makes and places the parts; DoSpawn also sets the layer and is what OnEnable calls with
 * the level read from the shared provider. That provider is one static for the whole class, so
 * InitializeType has to run before an object that spawns on activation is enabled, or no number
 * appears. _hide holds the hide sequence, which a new Spawn, a new AnimatedHide or the destructor
 * kills.
 */
#include "ui/presentation/assignees/ScoreMultiplierNumbers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "run/IMultiplierService.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::UI::Presentation {

namespace {
Engine::Provider<Vellgate::Run::IMultiplierService>& SharedMultiplier() {
    static Engine::Provider<Vellgate::Run::IMultiplierService> provider;
    return provider;
}

void SetLayerOf(Engine::Transform& transform, int layer) {
    transform.sceneObject()->setLayer(layer);
    for (int i = 0; i < transform.childCount(); ++i)
        SetLayerOf(*transform.GetChild(i), layer);
}
} // namespace

ScoreMultiplierNumbers::ScoreMultiplierNumbers() = default;

// _hide is left out: its callback belongs to the object that started it, and a copy sharing it
// would kill it in its own destructor.
ScoreMultiplierNumbers::ScoreMultiplierNumbers(const ScoreMultiplierNumbers& other)
    : NumberModel(other), _spawnOnActivate(other._spawnOnActivate), _modelLayer(other._modelLayer),
      _xSpacing(other._xSpacing), _oneSpacing(other._oneSpacing) {}

ScoreMultiplierNumbers::~ScoreMultiplierNumbers() {
    // The sequence's end callback captures a plain this, so it must not outlive the object.
    if (_hide) _hide->Kill();
}

void ScoreMultiplierNumbers::InitializeType(
    Engine::Provider<Vellgate::Run::IMultiplierService> multiplierServiceProvider) {
    SharedMultiplier() = std::move(multiplierServiceProvider);
}

void ScoreMultiplierNumbers::ResetForTests() { SharedMultiplier() = nullptr; }

void ScoreMultiplierNumbers::OnEnable() {
    NumberModel::OnEnable();
    if (!_spawnOnActivate) return;
    const std::shared_ptr<Vellgate::Run::IMultiplierService> multiplier =
        SharedMultiplier() ? SharedMultiplier()() : nullptr;
    if (multiplier) DoSpawn(multiplier->scoreMultiplierCharacters());
}

void ScoreMultiplierNumbers::DoSpawn(int number) {
    Spawn(number);
    // Comes after Spawn so that parts just made below this object are covered too; Spawn alone
    // sets no layer.
    SetLayer();
}

void ScoreMultiplierNumbers::SetLayer() { SetLayerOf(*transform(), _modelLayer); }

void ScoreMultiplierNumbers::Spawn(int value) {
    // A hide still running would reach its callback and clear the new parts, so it is killed
    // first.
    if (_hide) _hide->Kill();
    _hide.reset();
    Clear();
    std::vector<std::pair<Engine::Transform*, float>> parts;
    if (Engine::Transform* prepend = SpawnPart(_prependObject, _prependObjectOutline))
        parts.emplace_back(prepend, _xSpacing);
    for (char c : std::to_string(value)) {
        // Skips a minus sign: -12 shows as 1 and 2.
        if (c < '0' || c > '9') continue;
        const auto digit = static_cast<std::size_t>(c - '0');
        Engine::Transform* part = SpawnPart(digit < _digits.size() ? _digits[digit] : nullptr,
                                            digit < _digitOutlines.size() ? _digitOutlines[digit] : nullptr);
        if (part) parts.emplace_back(part, c == '1' ? _oneSpacing : _digitSpacing);
    }
    // Parts sit edge to edge, each at the middle of its own width. Widths 0.6, 0.6 and 0.8 make a
    // row 2.0 wide that starts at x = -1.0, with centres at -0.7, -0.1 and 0.6.
    float width = 0.0f;
    for (const auto& part : parts)
        width += part.second;
    float x = -width / 2.0f;
    for (const auto& [part, partWidth] : parts) {
        part->setLocalPosition(Engine::Vector3(x + partWidth / 2.0f, 0.0f, 0.0f));
        x += partWidth;
    }
}

void ScoreMultiplierNumbers::AnimatedHide() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        Clear();
        return;
    }
    if (_hide) _hide->Kill();
    _hide = tweens->CreateSequence();
    for (Engine::Transform* part : spawnedDigits())
        if (part && part->alive())
            if (auto shrink = CelebrationTweens::Scale(*part, Engine::Vector3(0.0f), HideDuration)) _hide->Join(shrink);
    _hide->InsertCallback(HideDuration, [this] {
        _hide.reset();
        Clear();
    });
}

void ScoreMultiplierNumbers::Reflect(Engine::TypeBuilder<ScoreMultiplierNumbers>& t) {
    t.Name("ScoreMultiplierNumbers")
        .Base<Interactables::NumberModel>()
        .Field("_spawnOnActivate", &ScoreMultiplierNumbers::_spawnOnActivate)
        .Field("_modelLayer", &ScoreMultiplierNumbers::_modelLayer)
        .Field("_xSpacing", &ScoreMultiplierNumbers::_xSpacing)
        .Field("_oneSpacing", &ScoreMultiplierNumbers::_oneSpacing)
        .Method("InitializeType", &ScoreMultiplierNumbers::InitializeType);
}

} // namespace Vellgate::UI::Presentation
