#pragma once
// The ad network side of rewarded videos, for tests and for a running
// game: answers the ad network stand-in (Engine::RewardedVideo with a
// transport) under "/ads/v1/<operation>" of a TestBackend, or directly
// through Answer().
//
// - "load" {placementId, extras}: fills by default; SetFill(false) makes
//   every load fail with "No fill", ScriptLoadFailure queues failures
//   (oldest first) with their messages.
// - "show" {placementId}: the outcome queued first (ScriptOutcome, an
//   Engine::RewardedVideo outcome name: "EarnedThenClosed",
//   "ClosedWithoutReward", "FailedToShow", "RewardAfterClose",
//   "ClosedTwice", "Late", "NoEnd"), then the default outcome
//   (EarnedThenClosed unless set); a play's paid value with SetPaid.
//
// Safe from any thread.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Vellgate::Tools::TestBackend {

class TestBackend;

class AdResponder {
public:
    void SetFill(bool fill);
    void ScriptLoadFailure(std::string message);
    void ScriptOutcome(std::string outcome);
    void SetDefaultOutcome(std::string outcome);
    // Every later play reports this value after its opening; micros < 0
    // for none.
    void SetPaid(long long micros, std::string currency, int precision);

    // One line per operation answered: "load <placement> [key=value ...]
    // fill" or "... failed <message>", "show <placement> <outcome>".
    std::vector<std::string> log() const;
    int loads() const;
    int shows() const;

    // The answer text of one operation (an "error" record with a message
    // for an unknown operation or a malformed request).
    std::string Answer(const std::string& operation, const std::string& body);
    // Adds the POST routes "/ads/v1/load" and "/ads/v1/show" to the
    // backend, which must stop before the responder is destroyed.
    void Install(TestBackend& backend);

private:
    mutable std::mutex _lock;
    bool _fill = true;
    std::deque<std::string> _loadFailures;
    std::deque<std::string> _outcomes;
    std::string _defaultOutcome = "EarnedThenClosed";
    long long _paidMicros = -1;
    std::string _paidCurrency;
    int _paidPrecision = 0;
    std::vector<std::string> _log;
    int _loads = 0;
    int _shows = 0;
};

} // namespace Vellgate::Tools::TestBackend
