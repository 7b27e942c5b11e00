#pragma once
// A label counting down to an end time on the game's clock
// (IDateTimeProvider, never the device clock), refreshed every
// updateSeconds of game time while the component is enabled (every frame
// when that is zero or less).
//
// The shown text is the counting text (or, at zero, the finished text)
// with the time text in its "{0}", or the time text alone when that key is
// blank. The time text is the raw "hh:mm:ss" under the debug switch, else
// the formatter asset's, else the short two-unit text ("1w 1d", "59s").
//
// Events: updated (this countdown) when the shown text changed, then the
// designer-bound onUpdated; finished when the update routine reaches the
// end, then onFinished. A countdown whose end has already passed when it
// starts shows the finished text and raises no finished.
//
// The time left is the end less the clock's utcNow, both UTC instants, so a
// daylight-saving switch of the device's zone changes no time left; end()
// reads the end in local time.
//
// Setting end restarts a running countdown; on a disabled one it waits for
// the next enabling. The clock and text service come from the view
// services at every start. Without a label nothing is shown.

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <functional>
#include <memory>

namespace Engine {
class Label;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::UI::Core {

class ColorAsset;
class TimeFormatter;

class Countdown : public Engine::Behaviour {
public:
    using RemainingTimeProvider = std::function<Engine::TimeSpan(Engine::DateTime end, Engine::DateTime now)>;

    float updateSeconds = 1.0f;
    Localization::StringIDKey _countingFormatStringId;
    Localization::StringIDKey _finishedFormatStringId;
    int _fontSizeNormal = 0;
    int _fontSizeExpanded = 0;
    ColorAsset* _colorAnimated = nullptr;
    TimeFormatter* _timeFormatter = nullptr;

    Countdown();
    Countdown(const Countdown& other);

    Engine::DateTime end() const { return _end; }
    void setEnd(Engine::DateTime value);
    Engine::EventView<Countdown&> updated() { return _updatedEvent.view(); }
    Engine::EventView<Countdown&> finished() { return _finishedEvent.view(); }
    Engine::EventView<> onUpdated() { return _updated.view(); }
    Engine::EventView<> onFinished() { return _finished.view(); }
    const RemainingTimeProvider& remainingTimeProvider() const { return _remainingTimeProvider; }
    void setRemainingTimeProvider(RemainingTimeProvider value) { _remainingTimeProvider = std::move(value); }

    void StartCountdown();
    void StopCountdown();
    void AnimateToEndTime(Engine::DateTime endTime, float duration);

    static Engine::TimeSpan DefaultRemainingTime(Engine::DateTime endTime, Engine::DateTime currentTime) {
        return endTime - currentTime;
    }

    static void Reflect(Engine::TypeBuilder<Countdown>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine UpdateRoutine();
    Engine::Routine AnimateToEndTimeRoutine(Engine::DateTime endTime, float duration);
    Engine::TimeSpan RemainingTime() const;
    Engine::DateTime NowUtc() const;
    void UpdateLabel(Engine::TimeSpan remaining);
    std::string TimeText(Engine::TimeSpan remaining) const;
    void RaiseFinished();

    Engine::Event<> _updated;
    Engine::Event<> _finished;
    Engine::Event<Countdown&> _updatedEvent;
    Engine::Event<Countdown&> _finishedEvent;
    Engine::Label* _label = nullptr;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Localization::IStrings> _strings;
    Engine::RoutineHandle _updateRoutine;
    Engine::DateTime _end;
    Engine::DateTime _endUtc;
    Engine::Color _originalColor{0.0f, 0.0f, 0.0f, 0.0f};
    RemainingTimeProvider _remainingTimeProvider;
};

} // namespace Vellgate::UI::Core
