/*
 * Cuts a time to hundredths and, only on a change, formats it, stores it, writes the label and
 * publishes the event.
 */
#include "ui/run/GameTimer.h"

#include "core/timing/TimerHelper.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

#include <cmath>
#include <limits>

namespace Vellgate::UI::Run {

void GameTimer::SetTime(float value) {
    if (!_initialized) {
        _initialized = true;
        _label = sceneObject()->GetComponent<Engine::Label>();
    }
    // fmod keeps the sign, so the cut goes towards zero: 12.347 gives about 12.34.
    const float shown = value - std::fmod(value, 0.01f);
    if (std::fabs(shown - _time) <= std::numeric_limits<float>::denorm_min()) return;
    // Formatting precedes the store, so a throw on NaN leaves _time and the label unchanged.
    const std::string text = Vellgate::Core::Timing::TimerHelper::FormatTime(shown);
    _time = shown;
    if (_label) _label->setText(text);
    _updated.Publish();
}

void GameTimer::Reflect(Engine::TypeBuilder<GameTimer>& t) { t.Name("GameTimer").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Run
