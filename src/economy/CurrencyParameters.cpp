#include "economy/CurrencyParameters.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeDescriber.h"

namespace Vellgate::Economy {

const std::string& CurrencyParameters::serializableId() {
    if (_serializableId.empty()) _serializableId = _name;
    return _serializableId;
}

CurrencyParameters::Registry& CurrencyParameters::Currencies() {
    static Registry registry;
    return registry;
}

void CurrencyParameters::Register(std::shared_ptr<CurrencyParameters> kind) {
    if (!kind) throw Engine::ArgumentNullError("kind");
    const std::string id = kind->serializableId();
    Currencies()[id] = std::move(kind);
}

void CurrencyParameters::ResetTypeForTests() { Currencies().clear(); }

void CurrencyParameters::ThrowNotLoaded(const std::type_info& type) {
    throw Engine::InvalidOperationError("CurrencyParameters for " + Engine::Detail::DemangleTypeName(type.name()) +
                                        " is not loaded.");
}

} // namespace Vellgate::Economy
