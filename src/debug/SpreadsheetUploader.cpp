#include "debug/SpreadsheetUploader.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

void SpreadsheetUploader::Reflect(Engine::TypeBuilder<SpreadsheetUploader>& t) { t.Name("SpreadsheetUploader"); }

} // namespace Vellgate::Debug
