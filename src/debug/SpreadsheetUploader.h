#pragma once
// Uploads the balancing spreadsheets from the debug menu. Least form: the
// debug issue adds the upload; bound as its own type, made on first use.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class SpreadsheetUploader final {
public:
    static void Reflect(Engine::TypeBuilder<SpreadsheetUploader>& t);
};

} // namespace Vellgate::Debug
