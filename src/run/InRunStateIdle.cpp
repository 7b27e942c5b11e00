/*
 * Idle reacts to neither entering nor leaving, whatever the other state is.
 */
#include "run/InRunStateIdle.h"

namespace Vellgate::Run {

void InRunStateIdle::OnEnter(InRunState* oldState) { (void)oldState; }

void InRunStateIdle::OnLeave(InRunState* newState) { (void)newState; }

} // namespace Vellgate::Run
