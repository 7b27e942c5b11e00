/*
 * Shows a hint on the in-game screen when the runner enters. The entry goes from the current game
 * mode to its screen, looks up the text and maps the data's hint type to the screen's own. The
 * mode source and the strings provider are shared by all triggers and set by InitializeType.
 */
#include "run/level/TutorialHintTrigger.h"

#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/ITrackRunner.h"
#include "localization/IStrings.h"
#include "run/NormalRunMode.h"
#include "ui/run/IngameScreen.h"

namespace Vellgate::Run::Level {

namespace {
struct HintServices {
    std::function<GameMode*()> currentGameMode;
    Engine::Provider<Localization::IStrings> strings;
};
HintServices& Services() {
    static HintServices services;
    return services;
}
} // namespace

void TutorialHintTrigger::InitializeType(std::function<GameMode*()> currentGameMode,
                                         Engine::Provider<Localization::IStrings> strings) {
    Services() = {std::move(currentGameMode), std::move(strings)};
}

void TutorialHintTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetComponentInParent<Vellgate::Level::ITrackRunner>()) return;
    GameMode* mode = Services().currentGameMode ? Services().currentGameMode() : nullptr;
    // Other modes, or no mode at all, give null here, and the trigger then stays silent.
    auto* normal = dynamic_cast<NormalRunMode*>(mode);
    if (!normal) return;
    auto* screen = dynamic_cast<UI::Run::IngameScreen*>(normal->ingameScreen());
    if (!screen) return;
    // Fetched at the first entry that gets this far, then kept by this trigger.
    if (!_strings && Services().strings) _strings = Services().strings();
    // Stays empty when there are no strings or the key isn't found; the hint is shown all the
    // same.
    std::string text;
    if (_strings)
        if (std::optional<std::string> found = _strings->Get(_hintText)) text = *found;
    UI::Run::TutorialHint hint = UI::Run::TutorialHint::Arrow;
    switch (_hintType) {
    case TutorialHints::Text:
        hint = UI::Run::TutorialHint::Text;
        break;
    case TutorialHints::Arrow:
        hint = UI::Run::TutorialHint::Arrow;
        break;
    // The type comes from data and could hold a number outside the enum. Throwing here comes
    // before the screen is touched, so no wrong hint appears.
    default:
        throw Engine::ArgumentOutOfRangeError("hint");
    }
    screen->ShowTutorialHint(hint, _hintDuration, _arrowRotation, std::move(text));
}

void TutorialHintTrigger::Reflect(Engine::TypeBuilder<TutorialHintTrigger>& t) {
    t.Name("TutorialHintTrigger")
        .Base<Engine::Behaviour>()
        .Field("_hintType", &TutorialHintTrigger::_hintType)
        .Field("_hintDuration", &TutorialHintTrigger::_hintDuration)
        .Field("_arrowRotation", &TutorialHintTrigger::_arrowRotation)
        .Field("_hintText", &TutorialHintTrigger::_hintText);
}

} // namespace Vellgate::Run::Level
