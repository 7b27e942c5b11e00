/*
 * Describes three separate string sets to the type builder: the saved codes, the saved ids and the
 * codes still awaiting confirmation.
 */
#include "persistence/save/PromoCodeData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void PromoCodeData::Reflect(Engine::TypeBuilder<PromoCodeData>& t) {
    t.Name("PromoCodeData")
        .Field("savedPromoCodes", &PromoCodeData::savedPromoCodes)
        .Field("savedPromoCodeIds", &PromoCodeData::savedPromoCodeIds)
        .Field("unconfirmedPromoCodes", &PromoCodeData::unconfirmedPromoCodes);
}

} // namespace Vellgate::Persistence::Save
