/*
 * Defined out of line because the header only forward-declares RobotParameters.
 */
#include "crew/IRobotData.h"

#include "crew/RobotParameters.h"

namespace Vellgate::Crew {

const std::string& IRobotData::displayName() const { return parameters().displayName(); }

} // namespace Vellgate::Crew
