#pragma once
// Identifies the signing certificates of the installed package; only
// reported (crash metadata "PackageSignature", analytics "game_signature").

#include "analytics/IPackageSignatureSource.h"

#include <string>

namespace Vellgate::App::Build {

// packageSignature(): empty when the platform has none or the lookup failed.
class ISignatureProvider : public Analytics::IPackageSignatureSource {};

} // namespace Vellgate::App::Build
