/*
 * Answers rewarded video requests from scripted state. Install passes the body of a POST to
 * Answer, which parses and checks it, then picks the result under the lock: a queued entry is used
 * up first, and the standing setting applies once the queue is empty. The setters and the log and
 * count readers take the same lock, so a test can script and inspect while the backend's threads
 * are answering.
 */
#include "test-backend/AdResponder.h"

#include "engine/platform/RewardedVideo.h"
#include "engine/platform/StoreWire.h"
#include "test-backend/TestBackend.h"

#include <httplib.h>

namespace Vellgate::Tools::TestBackend {

using Engine::StoreRecord;
using Engine::StoreWire;

namespace {

std::string Error(const std::string& message) {
    return StoreWire::Write({StoreRecord{"error", {{"message", message}}}});
}

} // namespace

void AdResponder::SetFill(bool fill) {
    std::lock_guard lock(_lock);
    _fill = fill;
}

void AdResponder::ScriptLoadFailure(std::string message) {
    std::lock_guard lock(_lock);
    _loadFailures.push_back(std::move(message));
}

void AdResponder::ScriptOutcome(std::string outcome) {
    std::lock_guard lock(_lock);
    _outcomes.push_back(std::move(outcome));
}

void AdResponder::SetDefaultOutcome(std::string outcome) {
    std::lock_guard lock(_lock);
    _defaultOutcome = std::move(outcome);
}

void AdResponder::SetPaid(long long micros, std::string currency, int precision) {
    std::lock_guard lock(_lock);
    _paidMicros = micros;
    _paidCurrency = std::move(currency);
    _paidPrecision = precision;
}

// Returns a copy made under the lock, so the caller's list does not change while later requests
// are logged.
std::vector<std::string> AdResponder::log() const {
    std::lock_guard lock(_lock);
    return _log;
}

int AdResponder::loads() const {
    std::lock_guard lock(_lock);
    return _loads;
}

int AdResponder::shows() const {
    std::lock_guard lock(_lock);
    return _shows;
}

std::string AdResponder::Answer(const std::string& operation, const std::string& body) {
    // Only the first record counts, and its kind must match the operation of the route. A request
    // refused here is neither counted nor logged.
    const auto request = StoreWire::Read(body);
    if (!request || request->empty() || request->front().kind != operation ||
        request->front().Get("placementId").empty())
        return Error("Invalid request");
    const StoreRecord& asked = request->front();
    std::lock_guard lock(_lock);
    if (operation == "load") {
        ++_loads;
        std::string line = "load";
        // The placement is written as a bare value and other fields as key=value, in the order the
        // record holds them.
        for (const auto& [key, value] : asked.fields)
            line += " " + (key == "placementId" ? value : key + "=" + value);
        // Empty means the load fills. A queued failure wins even while filling is on and is used
        // for one load only; with filling off, loads keep failing once the queue is empty.
        std::string failure;
        if (!_loadFailures.empty()) {
            failure = _loadFailures.front();
            _loadFailures.pop_front();
        } else if (!_fill) {
            failure = Engine::RewardedVideo::NoFill;
        }
        _log.push_back(line + (failure.empty() ? " fill" : " failed " + failure));
        return failure.empty() ? StoreWire::Write({StoreRecord{"fill", {}}}) : Error(failure);
    }
    if (operation == "show") {
        ++_shows;
        // A queued outcome replaces the default for this show only. Its name is passed on
        // unchecked, so a misspelt one reaches the game as written.
        std::string outcome = _defaultOutcome;
        if (!_outcomes.empty()) {
            outcome = _outcomes.front();
            _outcomes.pop_front();
        }
        _log.push_back("show " + asked.Get("placementId") + " " + outcome);
        std::vector<StoreRecord> answer{StoreRecord{"outcome", {{"name", outcome}}}};
        // A value of 0 micros still adds the record; only a negative one leaves it out.
        if (_paidMicros >= 0)
            answer.push_back(StoreRecord{"paid",
                                         {{"micros", std::to_string(_paidMicros)},
                                          {"currency", _paidCurrency},
                                          {"precision", std::to_string(_paidPrecision)}}});
        return StoreWire::Write(answer);
    }
    return Error("Invalid request");
}

void AdResponder::Install(TestBackend& backend) {
    for (const char* operation : {"load", "show"}) {
        backend.Handle(
            "POST", std::string("/ads/v1/") + operation,
            [this, op = std::string(operation)](const httplib::Request& request, httplib::Response& response) {
                // No status is set, so an error also goes out as an ordinary response and shows
                // only in the record's kind.
                response.set_content(Answer(op, request.body), "text/plain");
            });
    }
}

} // namespace Vellgate::Tools::TestBackend
