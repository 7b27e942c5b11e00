#pragma once
// The start-up harness lives with the support the tests and benchmarks
// share.
#include "startup/StartupHarness.h"
