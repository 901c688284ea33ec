#pragma once

#include <QFont>

namespace orvanta {

// Maps the window's font names onto fonts a Linux desktop has: "MS Sans
// Serif" to Liberation Sans (DejaVu Sans when missing), "Courier New" to
// Liberation Mono, which has its metrics. Call once before the window exists.
void InstallFontSubstitutions();

// The fonts of the window's own texts, which need no fallback fonts.
// "MS Sans Serif" at a pixel height.
QFont SansFont(int pixels, bool bold = false);
// "Courier New" at a pixel height.
QFont MonoFont(int pixels);

}  // namespace orvanta
