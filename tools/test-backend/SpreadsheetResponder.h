#pragma once
// The spreadsheet web service that the frame-rate benchmark posts its rows
// to, for tests and for a running game: under "/spreadsheet/v1/exec" of a
// TestBackend (Install) a GET with "spreadsheet_id" and "worksheet_id"
// answers "Connection established", a URL-encoded form POST answers
// "Upload successful" and its row is kept: the two ids, then every
// repeated "description"/"value" field in the order it arrived.
//
// ScriptFault queues faults for the next requests of either kind (oldest
// first): an HTTP error without or with a body, a 200 with an empty body,
// garbage, or a stall before any header (ended by the backend's Stop). A
// faulted upload keeps no row.
//
// Safe from any thread.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace Vellgate::Tools::TestBackend {

class TestBackend;

enum class SpreadsheetFault { HttpError, HttpErrorWithBody, EmptyBody, Garbage, Stall };

struct SpreadsheetRow {
    std::string spreadsheetId;
    std::string worksheetId;
    // Every form field after the two ids, name and value, in order.
    std::vector<std::pair<std::string, std::string>> fields;
};

struct SpreadsheetCheck {
    std::string spreadsheetId;
    std::string worksheetId;
    // The query as it reached the wire, escapes and all.
    std::string rawQuery;
};

class SpreadsheetResponder {
public:
    static constexpr const char* Path = "/spreadsheet/v1/exec";

    void ScriptFault(SpreadsheetFault fault);
    std::vector<SpreadsheetRow> rows() const;
    std::vector<SpreadsheetCheck> checks() const;
    // Called with each row kept, on the backend's thread.
    void SetRowHandler(std::function<void(const SpreadsheetRow&)> handler);

    // Adds the GET and POST routes; the backend must stop before the
    // responder is destroyed.
    void Install(TestBackend& backend);

    // The fields of a URL-encoded form in their order ('+' is a blank).
    static std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body);

private:
    void Answer(TestBackend& backend, const httplib::Request& request, httplib::Response& response, bool upload);

    mutable std::mutex _lock;
    std::deque<SpreadsheetFault> _faults;
    std::vector<SpreadsheetRow> _rows;
    std::vector<SpreadsheetCheck> _checks;
    std::function<void(const SpreadsheetRow&)> _rowHandler;
};

} // namespace Vellgate::Tools::TestBackend
