#include "test-backend/SpreadsheetResponder.h"

#include "test-backend/TestBackend.h"

#include <httplib.h>
#include <optional>

namespace Vellgate::Tools::TestBackend {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

ScriptedAnswer FaultAnswer(SpreadsheetFault fault) {
    ScriptedAnswer answer;
    switch (fault) {
    case SpreadsheetFault::HttpError:
        answer.status = 500;
        break;
    case SpreadsheetFault::HttpErrorWithBody:
        answer.status = 503;
        answer.body = "Service unavailable";
        break;
    case SpreadsheetFault::EmptyBody:
        break;
    case SpreadsheetFault::Garbage:
        answer.body = std::string("\x01\xfe") + "<html>not a script answer</html>";
        break;
    case SpreadsheetFault::Stall:
        answer.fault = Fault::StallBeforeHeaders;
        answer.body = "Connection established";
        break;
    }
    return answer;
}

} // namespace

std::vector<std::pair<std::string, std::string>> SpreadsheetResponder::DecodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string field = body.substr(start, end - start);
        const std::size_t equals = field.find('=');
        if (equals == std::string::npos) {
            fields.emplace_back(Unescape(field), std::string());
        } else {
            fields.emplace_back(Unescape(field.substr(0, equals)), Unescape(field.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

void SpreadsheetResponder::ScriptFault(SpreadsheetFault fault) {
    std::lock_guard lock(_lock);
    _faults.push_back(fault);
}

std::vector<SpreadsheetRow> SpreadsheetResponder::rows() const {
    std::lock_guard lock(_lock);
    return _rows;
}

std::vector<SpreadsheetCheck> SpreadsheetResponder::checks() const {
    std::lock_guard lock(_lock);
    return _checks;
}

void SpreadsheetResponder::SetRowHandler(std::function<void(const SpreadsheetRow&)> handler) {
    std::lock_guard lock(_lock);
    _rowHandler = std::move(handler);
}

void SpreadsheetResponder::Answer(TestBackend& backend, const httplib::Request& request, httplib::Response& response,
                                  bool upload) {
    std::optional<SpreadsheetFault> fault;
    std::function<void(const SpreadsheetRow&)> handler;
    {
        std::lock_guard lock(_lock);
        if (!_faults.empty()) {
            fault = _faults.front();
            _faults.pop_front();
        }
        handler = _rowHandler;
    }
    if (fault) {
        backend.Serve(FaultAnswer(*fault), response);
        return;
    }
    ScriptedAnswer answer;
    if (!upload) {
        SpreadsheetCheck check;
        check.spreadsheetId = request.get_param_value("spreadsheet_id");
        check.worksheetId = request.get_param_value("worksheet_id");
        const std::size_t mark = request.target.find('?');
        if (mark != std::string::npos) check.rawQuery = request.target.substr(mark + 1);
        const bool complete = request.has_param("spreadsheet_id") && request.has_param("worksheet_id");
        {
            std::lock_guard lock(_lock);
            _checks.push_back(check);
        }
        answer.status = complete ? 200 : 400;
        answer.body = complete ? "Connection established" : "Missing spreadsheet_id or worksheet_id";
        backend.Serve(answer, response);
        return;
    }
    auto fields = DecodeForm(request.body);
    if (fields.size() < 2 || fields[0].first != "spreadsheet_id" || fields[1].first != "worksheet_id") {
        answer.status = 400;
        answer.body = "Missing spreadsheet_id or worksheet_id";
        backend.Serve(answer, response);
        return;
    }
    SpreadsheetRow row{fields[0].second, fields[1].second, {fields.begin() + 2, fields.end()}};
    {
        std::lock_guard lock(_lock);
        _rows.push_back(row);
    }
    if (handler) handler(row);
    answer.body = "Upload successful";
    backend.Serve(answer, response);
}

void SpreadsheetResponder::Install(TestBackend& backend) {
    backend.Handle("GET", Path, [this, &backend](const httplib::Request& request, httplib::Response& response) {
        Answer(backend, request, response, false);
    });
    backend.Handle("POST", Path, [this, &backend](const httplib::Request& request, httplib::Response& response) {
        Answer(backend, request, response, true);
    });
}

} // namespace Vellgate::Tools::TestBackend
