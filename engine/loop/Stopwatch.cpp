/*
 * Adds up running time in _banked and _startedAt: Start notes the source's time, Stop banks the
 * difference, and a reading while running adds the open stretch. All stopwatches share the
 * injected source.
 */
#include "engine/loop/Stopwatch.h"

#include "engine/base/Errors.h"
#include "engine/loop/Time.h"

namespace Engine {

namespace {

Stopwatch::Source& InjectedSource() {
    static Stopwatch::Source source;
    return source;
}

} // namespace

void Stopwatch::SetSource(Source source) {
    if (!source) throw ArgumentNullError("source");
    InjectedSource() = std::move(source);
}

void Stopwatch::ResetSource() { InjectedSource() = nullptr; }

double Stopwatch::NowMilliseconds() {
    const Source& source = InjectedSource();
    // An empty source, the state at first and after ResetSource, means the frame clock, whose
    // seconds become milliseconds.
    if (source) return source();
    return Time::realtimeSinceStartupAsDouble() * 1000.0;
}

void Stopwatch::Start() {
    // A second Start must not move _startedAt, which would drop the time since the first.
    if (_running) return;
    _startedAt = NowMilliseconds();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) return;
    // Running from 100 to 150 and again from 200 to 230 banks 50, then 80 in all.
    _banked += NowMilliseconds() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _banked = 0.0;
    _running = false;
}

void Stopwatch::Restart() {
    _banked = 0.0;
    _startedAt = NowMilliseconds();
    _running = true;
}

double Stopwatch::elapsedMilliseconds() const {
    return _running ? _banked + (NowMilliseconds() - _startedAt) : _banked;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

} // namespace Engine
