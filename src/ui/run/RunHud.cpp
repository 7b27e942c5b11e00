/*
 * Draws a run's figures by polling three bound functions and rewriting a label when its number
 * differs from the one last written. The labels, captions, functions and last written numbers
 * share one index order: score, distance, coins; a fourth label holds the title. Ensure builds the
 * labels and leaves them hidden, so Bind has to follow before running values appear. ShowSummary
 * and Dismiss both drop the functions, after which Refresh has nothing to read and the texts stand
 * still.
 */
#include "ui/run/RunHud.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <filesystem>

namespace Vellgate::UI::Run {

namespace {

// The text getters return references, so the fallback has to be an object that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Serves both as the scene objects' names and as the text before each number; the order must match
// the values in Bind.
constexpr const char* Captions[3] = {"Score ", "Distance ", "Coins "};

} // namespace

RunHud* RunHud::Ensure() {
    // A HUD found here is returned as it stands, without a second Build, which would add another
    // set of labels.
    if (auto* placed = Engine::SceneObject::FindObjectOfType<RunHud>(true)) return placed;
    Engine::SceneObject* root = Engine::RectTransform::Create("RunHud");
    Engine::SceneManager::active()->DontDestroyOnLoad(root);
    root->AddComponent<Engine::Canvas>();
    auto* hud = root->AddComponent<RunHud>();
    std::shared_ptr<Engine::Font> font;
    if (Engine::Resources::installed()) {
        const std::filesystem::path file = Engine::Resources::current().root() / FontPath;
        // The error_code overload reports a failed file check as false instead of throwing, so the
        // font just stays null.
        std::error_code missing;
        if (std::filesystem::exists(file, missing)) {
            try {
                font = Engine::Font::Load(file);
            } catch (const std::exception&) {
                font = nullptr; // a broken font: labels without text shapes
            }
        }
    }
    hud->Build(font);
    hud->Dismiss();
    return hud;
}

void RunHud::Build(const std::shared_ptr<Engine::Font>& font) {
    // Score, distance and coins in a column at the top left; the summary's
    // title across the middle.
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        Engine::SceneObject* o = Engine::RectTransform::Create(i < 3 ? Captions[i] : "Title", transform());
        auto* rect = Engine::RectTransform::Of(o);
        const bool title = i == 3;
        // The rows touch: their tops are 0.98, 0.93 and 0.88 of the height, each 0.05 tall, while
        // the title spans 0.45 to 0.55.
        const float top = title ? 0.55f : 0.98f - 0.05f * static_cast<float>(i);
        rect->setAnchorMin({title ? 0.0f : 0.04f, top - (title ? 0.1f : 0.05f)});
        rect->setAnchorMax({title ? 1.0f : 0.96f, top});
        rect->setSizeDelta({0.0f, 0.0f});
        auto* label = o->AddComponent<Engine::Label>();
        label->setFont(font);
        label->setFontSize(title ? 14 : 16);
        label->setAlignment(title ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::UpperLeft);
        label->setColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        label->setRaycastTarget(false);
        _labels[i] = label;
    }
    _labels[3]->setText(SummaryTitle);
}

void RunHud::Bind(Value score, Value distance, Value coins) {
    _values = {std::move(score), std::move(distance), std::move(coins)};
    // Resetting to -1 makes the Refresh below write the new run's first values even where they
    // equal the previous run's last ones.
    _shown = {-1, -1, -1};
    _summary = false;
    sceneObject()->SetActive(true);
    _labels[3]->sceneObject()->SetActive(false);
    Refresh();
}

void RunHud::ShowSummary() {
    // Has to come before the functions are dropped, or a change since the last LateUpdate would be
    // absent from the summary.
    Refresh();
    _values = {};
    _summary = true;
    sceneObject()->SetActive(true);
    _labels[3]->sceneObject()->SetActive(true);
}

void RunHud::Dismiss() {
    _values = {};
    _summary = false;
    sceneObject()->SetActive(false);
}

bool RunHud::shown() const { return sceneObject()->activeSelf(); }

void RunHud::Refresh() {
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // An empty function means unbound, or frozen after ShowSummary; calling it would throw.
        if (!_values[i]) continue;
        const int value = _values[i]();
        if (value == _shown[i]) continue;
        _shown[i] = value;
        _labels[i]->setText(Captions[i] + std::to_string(value));
    }
}

void RunHud::LateUpdate() { Refresh(); }

const std::string& RunHud::scoreText() const { return _labels[0] ? _labels[0]->text() : Empty(); }
const std::string& RunHud::distanceText() const { return _labels[1] ? _labels[1]->text() : Empty(); }
const std::string& RunHud::coinsText() const { return _labels[2] ? _labels[2]->text() : Empty(); }
const std::string& RunHud::titleText() const { return _labels[3] ? _labels[3]->text() : Empty(); }

} // namespace Vellgate::UI::Run
