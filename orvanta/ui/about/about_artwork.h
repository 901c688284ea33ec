#pragma once

#include <QPixmap>

namespace orvanta {

// The maker's pictures of the About window, drawn in code.
// Logo tile of the credits' drifting background, 131 × 70 pixels.
QPixmap MakeLogoPicture();
// The maker's name "БРИЗЕЛЬ", heading of the normal credits, 97 × 15 pixels.
QPixmap MakeNamePicture();
// Emblem heading the author credits, 76 × 97 pixels.
QPixmap MakeEmblemPicture();

}  // namespace orvanta
