#pragma once
// The two forms of a locale code: "de" or "de-AT".

namespace Vellgate::Localization {

enum class LocaleType { Language = 0, LanguageAndRegion = 1 };

} // namespace Vellgate::Localization
