/*
 * Exposes the key's one string to reflection under the field name _key.
 */
#include "localization/StringIDKey.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Localization {

void StringIDKey::Reflect(Engine::TypeBuilder<StringIDKey>& t) {
    t.Name("StringIDKey").Field("_key", &StringIDKey::_key);
}

} // namespace Vellgate::Localization
