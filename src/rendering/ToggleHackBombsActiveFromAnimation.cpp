/*
 * Turns a count into play and stop calls on a list of effects, by slot position. The list is
 * registered as a field and the toggle as a method callable by name, while cloning redirects the
 * entries to the copy's own effects.
 */
#include "rendering/ToggleHackBombsActiveFromAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

// A null or dead entry still uses up its slot: with {a, null, b} and a count of 2, only a plays.
// Zero or a negative count stops all of them, and effects already running are restarted.
void ToggleHackBombsActiveFromAnimation::ToggleHackBombsActive(int numberOfBallsActive) {
    for (std::size_t i = 0; i < _hackBombs.size(); ++i) {
        VFX* bomb = _hackBombs[i];
        if (!bomb || !bomb->alive()) continue;
        if (static_cast<int>(i) < numberOfBallsActive) bomb->Play(0.0f);
        else bomb->Stop();
    }
}

void ToggleHackBombsActiveFromAnimation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (VFX*& bomb : _hackBombs)
        bomb = map.Map(bomb);
}

void ToggleHackBombsActiveFromAnimation::Reflect(Engine::TypeBuilder<ToggleHackBombsActiveFromAnimation>& t) {
    t.Name("ToggleHackBombsActiveFromAnimation")
        .Base<Engine::Behaviour>()
        .Field("_hackBombs", &ToggleHackBombsActiveFromAnimation::_hackBombs)
        .Method("ToggleHackBombsActive", &ToggleHackBombsActiveFromAnimation::ToggleHackBombsActive,
                {"numberOfBallsActive"});
}

} // namespace Vellgate::Rendering
