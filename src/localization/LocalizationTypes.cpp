/*
 * Adds the text service, its data asset and the value types they use to the registry the caller
 * passes in, one call per type. A further reflected type of this module needs its own line here.
 */
#include "localization/LocalizationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "localization/LegalLanguage.h"
#include "localization/LegalTextData.h"
#include "localization/LocalizationData.h"
#include "localization/SerializableLocale.h"
#include "localization/StringIDKey.h"
#include "localization/Strings.h"
#include "localization/Term.h"
#include "localization/TermKeys.h"

namespace Vellgate::Localization {

void RegisterLocalizationTypes(Engine::TypeRegistry& registry) {
    registry.Register<StringIDKey>();
    registry.Register<Term>();
    registry.Register<TermKeys>();
    registry.Register<LegalLanguage>();
    registry.Register<LegalTextData>();
    registry.Register<SerializableLocale>();
    registry.Register<LocalizationData>();
    registry.Register<Strings>();
}

} // namespace Vellgate::Localization
