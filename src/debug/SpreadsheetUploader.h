#pragma once
// The client of the spreadsheet web service that takes benchmark rows.
//
// ConnectionCheck GETs the endpoint with "spreadsheet_id" and
// "worksheet_id" (the application version, a blank, the worksheet) and
// succeeds only on the exact answer "Connection established". Upload POSTs
// a URL-encoded form: the two ids, then repeated "description"/"value"
// pairs: "Test Time" (the device's local time, "dd-MM-yyyy HH:mm:ss"),
// "Device Model", "Device Name" (the alias "device-" and 8 hex digits of a
// hash of the install id unless the settings opt in to the real name),
// "Operating System", then the given row in its order; it succeeds only on
// "Upload successful".
//
// Each call runs one routine on the global runner with one request and
// answers its caller exactly once, by the end of the time-out (10 s). Every
// failure answers "Error. Check Console" (and false for the check) and logs
// why at error level: the transport's error text, the HTTP status with any
// body, an empty body with its status, the unexpected answer, or a missing
// or refused endpoint. The endpoint and document id are never logged.
//
// Fails: starting a call outside play mode throws as RoutineUtil does.
// Main thread only.

#include "debug/BenchmarkUploadSettings.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
class Routine;
class WebRequest;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Online {
class IInstallationInfo;
}

namespace Vellgate::Debug {

class IDiagnosticsFacts;

class SpreadsheetUploader final {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using CheckResult = std::function<void(const std::string& message, bool success)>;
    using UploadResult = std::function<void(const std::string& message)>;

    static constexpr const char* SpreadsheetIDParameterKey = "spreadsheet_id";
    static constexpr const char* WorksheetNameParameterKey = "worksheet_id";
    static constexpr const char* DataDescriptionParameterKey = "description";
    static constexpr const char* DataParameterKey = "value";
    static constexpr const char* ConnectionSuccessfulMessage = "Connection established";
    static constexpr const char* UploadSuccessfulMessage = "Upload successful";
    static constexpr const char* FailureMessage = "Error. Check Console";
    static constexpr double DefaultTimeoutSeconds = 10.0;

    struct Parts {
        BenchmarkUploadSettings settings;
        // The version, the device's model, name, operating system and clock.
        std::shared_ptr<IDiagnosticsFacts> device;
        std::shared_ptr<Online::IInstallationInfo> installation;
    };

    SpreadsheetUploader();
    explicit SpreadsheetUploader(Parts parts);
    ~SpreadsheetUploader();

    Engine::RoutineHandle ConnectionCheck(std::string spreadsheetId, std::string worksheetName, CheckResult result);
    Engine::RoutineHandle Upload(std::string spreadsheetId, std::string worksheetName, Parameters parameters,
                                 UploadResult result);

    // UTF-8 text of the body; "" for none.
    static std::string GetTextFromResponse(const std::vector<std::uint8_t>& bytes);
    static std::string DeviceAlias(std::string_view installId);

    double timeoutSeconds() const { return _timeoutSeconds; }
    // Tests: a shorter wait for a stalled service.
    void setTimeoutSeconds(double seconds) { _timeoutSeconds = seconds; }

    static void Reflect(Engine::TypeBuilder<SpreadsheetUploader>& t);

private:
    Engine::Routine CheckRoutine(std::string spreadsheetId, std::string worksheetName, CheckResult result);
    Engine::Routine UploadRoutine(std::string spreadsheetId, std::string worksheetName, Parameters parameters,
                                  UploadResult result);
    // Sends the request and waits for it or the time-out; text is the body
    // of a good answer, none after the failure was logged.
    Engine::Routine Exchange(std::unique_ptr<Engine::WebRequest> request, std::optional<std::string>& text);
    // The endpoint's address, or "" after logging why it is refused.
    std::string Endpoint() const;
    std::string WorksheetId(const std::string& worksheetName) const;

    Parts _parts;
    double _timeoutSeconds = DefaultTimeoutSeconds;
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Debug
