/*
 * Forwards each call straight to a C function in the iOS build and compiles to empty bodies
 * elsewhere, so callers need no platform check of their own.
 */
#include "core/util/IOSViewController.h"

#if defined(VG_PLATFORM_IOS)
extern "C" {
// C linkage carries no parameter types, so a signature here that differs from the native
// definition would still link and then misread its argument; change both sides together.
void _ShowStatusBar(bool show);
void _SetStatusBarStyle(int style);
void _SetStatusBarAnimation(int anim);
void _SetEdgeProtection(int sides);
void _SetHomeIndicator(bool show);
}
#endif

namespace Vellgate::Core::Util {

#if defined(VG_PLATFORM_IOS)
void IOSViewController::ShowStatusBar(bool show) { _ShowStatusBar(show); }
void IOSViewController::SetStatusBarStyle(IOSStatusBarStyle style) { _SetStatusBarStyle(static_cast<int>(style)); }
void IOSViewController::SetStatusBarAnimation(IOSStatusBarAnimation anim) {
    _SetStatusBarAnimation(static_cast<int>(anim));
}
void IOSViewController::SetProtectedEdges(IOSUIRectEdge sides) { _SetEdgeProtection(static_cast<int>(sides)); }
void IOSViewController::ShowHomeIndicator(bool show) { _SetHomeIndicator(show); }
#else
void IOSViewController::ShowStatusBar(bool) {}
void IOSViewController::SetStatusBarStyle(IOSStatusBarStyle) {}
void IOSViewController::SetStatusBarAnimation(IOSStatusBarAnimation) {}
void IOSViewController::SetProtectedEdges(IOSUIRectEdge) {}
void IOSViewController::ShowHomeIndicator(bool) {}
#endif

} // namespace Vellgate::Core::Util
