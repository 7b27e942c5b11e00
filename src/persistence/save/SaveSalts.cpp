/*
 * Hands the version on unchecked, so the range error and the storage behind the returned reference
 * both come from BuiltInKeys.
 */
#include "persistence/save/SaveSalts.h"

#include "core/util/BuiltInKeys.h"

namespace Vellgate::Persistence::Save {

const SaveSalts::Salt& SaveSalts::UserData(int version) { return Core::Util::BuiltInKeys::UserDataSalt(version); }

} // namespace Vellgate::Persistence::Save
