/*
 * Registers the spreadsheet collection with reflection by name alone, without fields.
 */
#include "debug/Spreadsheets.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

void Spreadsheets::Reflect(Engine::TypeBuilder<Spreadsheets>& t) { t.Name("Spreadsheets"); }

} // namespace Vellgate::Debug
