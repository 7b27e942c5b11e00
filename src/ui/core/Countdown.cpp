/*
 * Turns an end instant into label text that is refreshed by a routine. Setting the end or enabling
 * the component leads to StartCountdown, which fetches the services and the label, shows the time
 * at once and starts UpdateRoutine if time is left. Each refresh asks RemainingTime afresh, passes
 * the result to UpdateLabel and lets TimeText choose the format. AnimateToEndTime runs a second
 * routine beside it that moves the end step by step through setEnd, so the normal display path
 * draws the animation too.
 */
#include "ui/core/Countdown.h"

#include "core/util/MiscExtensions.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/CountdownDebugging.h"
#include "ui/core/TimeFormatter.h"
#include "ui/core/ViewServices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vellgate::UI::Core {

namespace {

// An unspecified time counts as UTC, as setEnd takes it.
Engine::DateTime CountdownEndUtc(Engine::DateTime value) {
    // SpecifyKind only relabels, while ToUniversalTime shifts: an unspecified 12:00 becomes 12:00
    // UTC, but a local 12:00 in a zone two hours ahead becomes 10:00 UTC.
    return value.kind() == Engine::DateTimeKind::Unspecified
               ? Engine::DateTime::SpecifyKind(value, Engine::DateTimeKind::Utc)
               : value.ToUniversalTime();
}

// True for empty text as well, since all_of holds on an empty range. The range from tab to
// carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

} // namespace

Countdown::Countdown() : _remainingTimeProvider(&Countdown::DefaultRemainingTime) {}

// Copies settings, end and provider only. Label, services, routine handle, recorded colour and
// event listeners start fresh, so the copy can't stop the source's routine or notify its
// listeners. A new setting must be added to this list by hand.
Countdown::Countdown(const Countdown& other)
    : Engine::Behaviour(other), updateSeconds(other.updateSeconds),
      _countingFormatStringId(other._countingFormatStringId), _finishedFormatStringId(other._finishedFormatStringId),
      _fontSizeNormal(other._fontSizeNormal), _fontSizeExpanded(other._fontSizeExpanded),
      _colorAnimated(other._colorAnimated), _timeFormatter(other._timeFormatter), _end(other._end),
      _endUtc(other._endUtc), _remainingTimeProvider(other._remainingTimeProvider) {}

void Countdown::setEnd(Engine::DateTime value) {
    _endUtc = CountdownEndUtc(value);
    _end = _endUtc.ToLocalTime();
    // The restart is needed even after the old end was reached, because by then no update routine
    // is left to notice the new end.
    if (isActiveAndEnabled()) StartCountdown();
}

void Countdown::OnEnable() {
    _label = GetComponent<Engine::Label>();
    _originalColor = _label ? _label->color() : Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    StartCountdown();
}

void Countdown::OnDisable() {
    // Without this, a disable in the middle of a colour animation would let the next OnEnable
    // record the animated colour as the original.
    if (_label) _label->setColor(_originalColor);
    StopCountdown();
}

void Countdown::StartCountdown() {
    // Stopping first keeps it to one update routine, however often this is called.
    StopCountdown();
    _dateTimeProvider = ViewServices::Get<Online::IDateTimeProvider>();
    _strings = ViewServices::Get<Localization::IStrings>();
    _label = GetComponent<Engine::Label>();
    const Engine::TimeSpan remaining = RemainingTime();
    UpdateLabel(remaining);
    if (remaining > Engine::TimeSpan::Zero) _updateRoutine = StartRoutine(UpdateRoutine());
}

void Countdown::StopCountdown() {
    if (_updateRoutine) StopRoutine(_updateRoutine);
    _updateRoutine = {};
}

Engine::DateTime Countdown::NowUtc() const {
    // With no clock the current time is the earliest possible one, so a later end still counts as
    // lying ahead.
    return _dateTimeProvider ? _dateTimeProvider->utcNow() : Engine::DateTime::MinValue;
}

// Between UTC instants: local wall times differ by an hour across a
// daylight-saving switch that changes no time left.
Engine::TimeSpan Countdown::RemainingTime() const {
    // An empty std::function throws when called, so an unset provider falls back to the plain
    // difference. The conditional yields a temporary, which the const reference keeps alive until
    // the return.
    const RemainingTimeProvider& provider =
        _remainingTimeProvider ? _remainingTimeProvider : RemainingTimeProvider(&DefaultRemainingTime);
    return provider(_endUtc, NowUtc());
}

Engine::Routine Countdown::UpdateRoutine() {
    while (true) {
        const Engine::TimeSpan remaining = RemainingTime();
        UpdateLabel(remaining);
        if (remaining <= Engine::TimeSpan::Zero) {
            // Cleared before the listeners run: one that sets a new end gets a new routine, and
            // neither would StopCountdown stop this one nor would a later clear lose the new
            // handle.
            _updateRoutine = {};
            RaiseFinished();
            co_return;
        }
        // A wait of no time ends at once; without a frame in between the
        // loop would never give the frame back.
        if (updateSeconds > 0.0f) co_yield Engine::WaitForSeconds(updateSeconds);
        else co_yield nullptr;
    }
}

void Countdown::RaiseFinished() {
    _finishedEvent.Publish(*this);
    _finished.Publish();
}

std::string Countdown::TimeText(Engine::TimeSpan remaining) const {
    if (CountdownDebugging::showTimersAsHourMinuteSecond()) {
        char text[16];
        // The hours are those within the day, so 26 hours left shows as "02:00:00".
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining.hours(), remaining.minutes(), remaining.seconds());
        return text;
    }
    if (_timeFormatter) return _timeFormatter->GetFormatted(remaining);
    return Vellgate::Core::Util::MiscExtensions::NicifyTimeString(remaining);
}

void Countdown::UpdateLabel(Engine::TimeSpan remaining) {
    // A refresh usually comes a little after the end; the clamp turns that negative rest into
    // exact zero, which also selects the finished text below. Half a second left still uses the
    // counting text.
    if (remaining < Engine::TimeSpan::Zero) remaining = Engine::TimeSpan::Zero;
    const std::string time = TimeText(remaining);
    const Localization::StringIDKey& key =
        remaining == Engine::TimeSpan::Zero ? _finishedFormatStringId : _countingFormatStringId;
    std::string frame;
    if (!IsBlank(key.key()) && _strings) frame = _strings->Get(key.key()).value_or(std::string());
    const std::string shown = IsBlank(frame) ? time : Engine::Format(frame, time);
    // Unchanged text ends here, so the updated events stay silent on refreshes that alter nothing,
    // and also when there is no label.
    if (!_label || _label->text() == shown) return;
    _label->setText(shown);
    _updatedEvent.Publish(*this);
    _updated.Publish();
}

void Countdown::AnimateToEndTime(Engine::DateTime endTime, float duration) {
    StartRoutine(AnimateToEndTimeRoutine(endTime, duration));
}

Engine::Routine Countdown::AnimateToEndTimeRoutine(Engine::DateTime endTime, float duration) {
    // For a duration of 2 seconds a step is 0.15 and the span counted over below is 1.55.
    const float step = 0.075f * duration;
    // Read once, so that both distances are measured from the same instant.
    const Engine::DateTime now = NowUtc();
    const double before = std::trunc((_endUtc - now).totalSeconds());
    const double after = std::trunc((CountdownEndUtc(endTime) - now).totalSeconds());
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // The label may go while the tweens run.
    const Engine::Handle<Engine::Label> label = _label;
    auto getColor = [label] { return label ? label->color() : Engine::Color::White; };
    auto setColor = [label](Engine::Color c) {
        if (label) label->setColor(c);
    };
    if (tweens && label) {
        if (_colorAnimated) {
            // The sequence is not yielded, so the routine goes straight on and the colour changes
            // while the size tweens run.
            auto sequence = tweens->CreateSequence();
            sequence->Append(tweens->To<Engine::Color>(getColor, setColor, Engine::Color::White, step));
            sequence->Append(tweens->To<Engine::Color>(getColor, setColor, _colorAnimated->value(), step));
        }
        auto getSize = [label] { return label ? static_cast<float>(label->fontSize()) : 1.0f; };
        auto setSize = [label](float v) {
            // Tweens work in floats but the label takes whole sizes. The lower bound matters when
            // _fontSizeNormal is left at 0: the label then ends at size 1.
            if (label) label->setFontSize(std::clamp(static_cast<int>(std::lround(v)), 1, 512));
        };
        auto grow = tweens->To<float>(getSize, setSize, static_cast<float>(_fontSizeExpanded), step);
        grow->SetEase(Engine::Ease::InQuad);
        co_yield grow;
        auto shrink = tweens->To<float>(getSize, setSize, static_cast<float>(_fontSizeNormal), step);
        shrink->SetEase(Engine::Ease::InQuad);
        co_yield shrink;
    }
    co_yield Engine::WaitForSeconds(2.0f * step);
    const float span = duration - 3.0f * step;
    float t = 0.0f;
    while (true) {
        // A span of zero, as with duration 0, goes to the end in one pass and avoids the division.
        t = span > 0.0f ? std::min(1.0f, t + Engine::Time::deltaTime() / span) : 1.0f;
        // From 10 to 70 seconds, t = 0.5 gives 40; truncating keeps to whole seconds.
        const double seconds = std::trunc(before + (after - before) * static_cast<double>(t));
        // Adding to the current time makes the label show exactly these seconds. While enabled,
        // each call restarts the update routine; this routine survives because StopCountdown stops
        // only the handle in _updateRoutine.
        setEnd(NowUtc() + Engine::TimeSpan::FromSeconds(seconds));
        if (t >= 1.0f) break;
        co_yield nullptr;
    }
    if (tweens && label) tweens->To<Engine::Color>(getColor, setColor, _originalColor, step);
}

// The end and the remaining-time provider are not registered, so code has to set them.
void Countdown::Reflect(Engine::TypeBuilder<Countdown>& t) {
    t.Name("Countdown")
        .Base<Engine::Behaviour>()
        .Field("updateSeconds", &Countdown::updateSeconds)
        .Field("_countingFormatStringId", &Countdown::_countingFormatStringId)
        .Field("_finishedFormatStringId", &Countdown::_finishedFormatStringId)
        .Field("_fontSizeNormal", &Countdown::_fontSizeNormal)
        .Field("_fontSizeExpanded", &Countdown::_fontSizeExpanded)
        .Field("_colorAnimated", &Countdown::_colorAnimated)
        .Field("_timeFormatter", &Countdown::_timeFormatter);
}

} // namespace Vellgate::UI::Core
