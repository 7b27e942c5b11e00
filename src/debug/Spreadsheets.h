#pragma once
// The spreadsheets the benchmark writes into: one document, the benchmark
// spreadsheet, whose frame-rate results go to the worksheet "FPS_Data".
// The document id is a development setting (empty in a release build).

#include <string>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class Spreadsheet {
public:
    Spreadsheet(std::string spreadsheetName, std::string spreadsheetUrl)
        : _spreadsheetName(std::move(spreadsheetName)), _spreadsheetUrl(std::move(spreadsheetUrl)) {}
    virtual ~Spreadsheet() = default;

    const std::string& spreadsheetName() const { return _spreadsheetName; }
    void setSpreadsheetName(std::string value) { _spreadsheetName = std::move(value); }
    // The id of the document the web service writes into.
    const std::string& spreadsheetUrl() const { return _spreadsheetUrl; }
    void setSpreadsheetUrl(std::string value) { _spreadsheetUrl = std::move(value); }

private:
    std::string _spreadsheetName;
    std::string _spreadsheetUrl;
};

class BenchmarkSpreadsheet final : public Spreadsheet {
public:
    using Spreadsheet::Spreadsheet;
    static constexpr const char* fpsWorksheetId = "FPS_Data";
};

class Spreadsheets final {
public:
    static constexpr const char* BenchmarkSpreadsheetName = "Corvane_Benchmarking";

    explicit Spreadsheets(std::string benchmarkDocumentId = {})
        : benchmarkSpreadsheet(BenchmarkSpreadsheetName, std::move(benchmarkDocumentId)) {}

    BenchmarkSpreadsheet benchmarkSpreadsheet;

    static void Reflect(Engine::TypeBuilder<Spreadsheets>& t);
};

} // namespace Vellgate::Debug
