#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace orvanta {

// The window's image list ILst: the 16 x 16 icons cut from the strip
// ZADIMGS.bmp (left to right), purple (128, 0, 128) transparent.
// Index roles: 0 magnet (task 1), 1 dividers (task 2), 2 point with arrow
// (task 3), 3 points on a line (task 4), 4 circle (tasks 5, 9, ellipsoid),
// 5 ruler (distances), 6 compass rose (azimuths), 7 calculator (results),
// 8 notepad (notebook), 9 copy, 10 paste, 11 globe (coordinates),
// 12 card box (history), 13 red check mark, 14 question mark (help),
// 15 slope "H" (task 6), 16 slope with two heights (task 7),
// 17 slope with angle (task 8, angle format), 18 crossing lines (task 10).
class TImageList {
public:
    static constexpr int kImageSize = 16;  // pixels
    static constexpr int kImageCount = 19;

    // Loads the strip from the program's resources; false (and an empty
    // list) when it is missing or not 304 x 16.
    bool Load();
    // Cuts a strip image into 16 x 16 pixmaps, purple made transparent.
    bool LoadFromImage(const QImage& strip);

    int Count() const { return static_cast<int>(pixmaps_.size()); }
    int Width() const { return kImageSize; }
    int Height() const { return kImageSize; }
    // The image at index; a null pixmap when the index is out of range.
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

private:
    std::vector<QPixmap> pixmaps_;
};

}  // namespace orvanta
