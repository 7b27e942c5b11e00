/*
 * Checks and fills a remote worksheet over HTTP from routines. ConnectionCheck and Upload each
 * start a routine that asks Endpoint for the address, builds its request and yields to Exchange,
 * which polls until the answer or the time-out. Exchange hands back the body through an optional
 * that stays unset on failure, and the calling routine compares it with the expected message and
 * calls the result callback. Whichever step finds a failure logs it, so an unset text needs no
 * second log entry.
 */
#include "debug/SpreadsheetUploader.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "debug/IDiagnosticsFacts.h"
#include "debug/SpreadsheetParser.h"
#include "engine/base/Errors.h"
#include "engine/base/Sha256.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "online/IInstallationInfo.h"
#include "online/http/HttpClock.h"
#include "online/http/UriExtensions.h"

#include <fmt/format.h>

namespace Vellgate::Debug {

using Core::Logging::Log;

const std::shared_ptr<Log> SpreadsheetUploader::_log = Log::Create("SpreadsheetUploader");

namespace {

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host.rfind("127.", 0) == 0 || host == "[::1]" || host == "::1";
}

// Name and value are both escaped, so a '&' or '=' inside a value cannot end its field: "a&b"
// under "value" becomes "value=a%26b". The first field gets no leading '&'.
void AppendField(std::string& form, std::string_view name, std::string_view value) {
    if (!form.empty()) form.push_back('&');
    form += Engine::Uri::EscapeDataString(name);
    form.push_back('=');
    form += Engine::Uri::EscapeDataString(value);
}

} // namespace

// Leaves device and installation null; the methods below test for that and carry on with empty
// strings in their place.
SpreadsheetUploader::SpreadsheetUploader() = default;
SpreadsheetUploader::SpreadsheetUploader(Parts parts) : _parts(std::move(parts)) {}
SpreadsheetUploader::~SpreadsheetUploader() = default;

// Copies byte for byte without trimming or decoding, so the later comparisons with the success
// messages are exact.
std::string SpreadsheetUploader::GetTextFromResponse(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string SpreadsheetUploader::DeviceAlias(std::string_view installId) {
    const auto digest = Engine::Sha256::HashData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(installId.data()), installId.size()));
    // Uses the first four digest bytes, each padded to two digits: 0a ff 00 01 gives
    // "device-0aff0001". The same id gives the same alias, so rows of one installation can be
    // matched.
    return fmt::format("device-{:02x}{:02x}{:02x}{:02x}", digest[0], digest[1], digest[2], digest[3]);
}

// Shared by the check and the upload so that both address the same worksheet: version "1.4" and
// "FPS_Data" give "1.4 FPS_Data". Without a device the id starts with the blank.
std::string SpreadsheetUploader::WorksheetId(const std::string& worksheetName) const {
    return (_parts.device ? _parts.device->applicationVersion() : std::string()) + " " + worksheetName;
}

// Runs anew for each call, and callers take an empty result as "send nothing". Plain http needs
// both the setting and a loopback host.
std::string SpreadsheetUploader::Endpoint() const {
    const std::string& text = _parts.settings.scriptUrl;
    if (text.empty()) {
        _log->Error("No spreadsheet service is set in this build.");
        return {};
    }
    try {
        const Engine::Uri uri(text);
        if (uri.scheme() == "https") return uri.absoluteUri();
        if (uri.scheme() == "http" && _parts.settings.acceptLoopbackHttp && IsLoopback(uri.host()))
            return uri.absoluteUri();
        _log->Error("The spreadsheet service's address is refused: it must be https.");
    } catch (const Engine::FormatError&) {
        _log->Error("The spreadsheet service's address is not a valid address.");
    }
    return {};
}

// text refers to a local of the calling routine, which stays alive because that routine is
// suspended on this one. Only the last branch sets it.
Engine::Routine SpreadsheetUploader::Exchange(std::unique_ptr<Engine::WebRequest> request,
                                              std::optional<std::string>& text) {
    const Engine::TimeSpan started = Online::Http::HttpClock::Get().uptime();
    request->Send();
    bool timedOut = false;
    // Completion is tested before the elapsed time, so an answer that is ready when the routine
    // resumes counts even if the limit has passed meanwhile.
    while (!request->isDone()) {
        if ((Online::Http::HttpClock::Get().uptime() - started).totalSeconds() > _timeoutSeconds) {
            request->Abort();
            timedOut = true;
            break;
        }
        // Gives control back to the runner between polls; without it the loop would block the main
        // thread.
        co_yield nullptr;
    }
    const std::string body = GetTextFromResponse(request->downloadedBytes());
    const long status = request->responseCode();
    // Tested first, so that an aborted request is reported as a time-out and not by whatever
    // status it is left with.
    if (timedOut) {
        _log->Error(fmt::format("The request timed out after {} s.", _timeoutSeconds));
    } else if (status == 0) {
        _log->Error(request->error());
    } else if (status >= 400) {
        _log->Error(body.empty() ? fmt::format("HTTP {}", status) : fmt::format("HTTP {}: {}", status, body));
    } else if (body.empty()) {
        _log->Error(fmt::format("The answer had no body (HTTP {}).", status));
    } else {
        // Other statuses below 400 get here too; the caller's comparison of the text decides
        // whether the answer means success.
        text = body;
    }
}

// The parameters are taken by value so that they live in the routine's frame after ConnectionCheck
// has returned. result is called without a test, so it must hold a function.
Engine::Routine SpreadsheetUploader::CheckRoutine(std::string spreadsheetId, std::string worksheetName,
                                                  CheckResult result) {
    std::optional<std::string> text;
    // An empty endpoint skips the request and leaves text unset, which leads to the failure answer
    // below.
    if (const std::string endpoint = Endpoint(); !endpoint.empty()) {
        const std::vector<Online::Http::UriExtensions::QueryParameter> query{
            {SpreadsheetIDParameterKey, spreadsheetId}, {WorksheetNameParameterKey, WorksheetId(worksheetName)}};
        const Engine::Uri address = Online::Http::UriExtensions::WithQueryParameters(Engine::Uri(endpoint), &query);
        co_yield Exchange(std::make_unique<Engine::WebRequest>(address.absoluteUri(), "GET"), text);
    }
    // The whole body must match; even a trailing line break makes the check fail.
    if (text && *text == ConnectionSuccessfulMessage) {
        result(*text, true);
        co_return;
    }
    // A set text here is an unexpected answer, not yet logged; an unset one had its reason logged
    // by Endpoint or Exchange.
    if (text) _log->Error(*text);
    result(FailureMessage, false);
}

Engine::Routine SpreadsheetUploader::UploadRoutine(std::string spreadsheetId, std::string worksheetName,
                                                   Parameters parameters, UploadResult result) {
    std::optional<std::string> text;
    if (const std::string endpoint = Endpoint(); !endpoint.empty()) {
        std::string form;
        AppendField(form, SpreadsheetIDParameterKey, spreadsheetId);
        AppendField(form, WorksheetNameParameterKey, WorksheetId(worksheetName));
        // The two keys repeat for every pair, so only the order ties a value to its description;
        // each description must be followed directly by its value.
        auto pair = [&form](std::string_view description, std::string_view value) {
            AppendField(form, DataDescriptionParameterKey, description);
            AppendField(form, DataParameterKey, value);
        };
        // Without a device the pairs are still sent, with empty values, so the fixed part of the
        // row keeps its number of fields.
        const IDiagnosticsFacts* device = _parts.device.get();
        pair("Test Time", device ? SpreadsheetParser::ParseValue(device->localNow()) : std::string());
        pair("Device Model", device ? device->deviceModel() : std::string());
        std::string name;
        // The real name needs both the opt-in and a device; otherwise the alias is sent, even when
        // the opt-in is set.
        if (_parts.settings.sendDeviceName && device) {
            name = device->deviceName();
        } else {
            name = DeviceAlias(_parts.installation ? _parts.installation->id() : std::string());
        }
        pair("Device Name", name);
        pair("Operating System", device ? device->operatingSystem() : std::string());
        for (const auto& [description, value] : parameters)
            pair(description, value);
        auto request = std::make_unique<Engine::WebRequest>(endpoint, "POST");
        request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
        request->SetUploadData(std::vector<std::uint8_t>(form.begin(), form.end()));
        co_yield Exchange(std::move(request), text);
    }
    if (text && *text == UploadSuccessfulMessage) {
        result(*text);
        co_return;
    }
    if (text) _log->Error(*text);
    result(FailureMessage);
}

// The routine reads the parts and the time-out through this, so the uploader must outlive it.
Engine::RoutineHandle SpreadsheetUploader::ConnectionCheck(std::string spreadsheetId, std::string worksheetName,
                                                           CheckResult result) {
    return Core::App::RoutineUtil::StartRoutine(
        CheckRoutine(std::move(spreadsheetId), std::move(worksheetName), std::move(result)));
}

// The row is moved into the routine, which builds the form from its own copy; the same lifetime
// rule holds as for ConnectionCheck.
Engine::RoutineHandle SpreadsheetUploader::Upload(std::string spreadsheetId, std::string worksheetName,
                                                  Parameters parameters, UploadResult result) {
    return Core::App::RoutineUtil::StartRoutine(
        UploadRoutine(std::move(spreadsheetId), std::move(worksheetName), std::move(parameters), std::move(result)));
}

void SpreadsheetUploader::Reflect(Engine::TypeBuilder<SpreadsheetUploader>& t) { t.Name("SpreadsheetUploader"); }

} // namespace Vellgate::Debug
