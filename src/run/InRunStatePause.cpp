#include "run/InRunStatePause.h"

namespace Vellgate::Run {

void InRunStatePause::OnEnter(InRunState* oldState) { (void)oldState; }

void InRunStatePause::OnLeave(InRunState* newState) { (void)newState; }

} // namespace Vellgate::Run
