#include "ui/core/UICrashReporterContext.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void UICrashReporterContext::Reflect(Engine::TypeBuilder<UICrashReporterContext>& t) { t.Name("UICrashReporterContext").Method("Init", &UICrashReporterContext::Init); }

} // namespace Vellgate::UI::Core
