#include "ui/about/credits_animation.h"

#include <Qt>

namespace orvanta {

namespace {

// The sequence B R Z (for "Бризель"), compared as key codes. With the
// Russian layout the same keys report the Cyrillic letters И К Я, which
// count as well, so the sequence works whatever layout is active.
constexpr int kSequence[TCreditsAnimation::kSequenceLength][2] = {
    {Qt::Key_B, 0x0418},
    {Qt::Key_R, 0x041A},
    {Qt::Key_Z, 0x042F},
};

}  // namespace

void TCreditsAnimation::Reset(int boxHeight) {
    TileX = 0;
    TileY = 0;
    Pause = kFirstPauseTicks;
    Spread = 0;
    TextTop = boxHeight;
    KeyPos = 0;
    AltCredits = false;
}

void TCreditsAnimation::Tick(int logoWidth, int logoHeight, int boxWidth, int boxHeight) {
    if (++TileX > logoWidth) TileX = 0;
    if (++TileY > logoHeight) TileY = 0;

    if (TextTop > kTopLine) {
        --TextTop;
    } else if (Pause != 0) {
        --Pause;
    } else if (Spread < boxWidth) {
        Spread += kSpreadStep;
    } else {
        TextTop = boxHeight;
        Spread = 0;
        Pause = kLaterPauseTicks;
    }
}

bool TCreditsAnimation::IsSequenceKey(int position, int key) {
    if (position < 0 || position >= kSequenceLength) return false;
    return key == kSequence[position][0] || key == kSequence[position][1];
}

bool TCreditsAnimation::KeyDown(int key, bool ctrlHeld) {
    if (ctrlHeld && IsSequenceKey(KeyPos, key)) {
        if (++KeyPos < kSequenceLength) return false;
        AltCredits = !AltCredits;
        KeyPos = 0;
        return true;
    }
    KeyPos = 0;
    return false;
}

}  // namespace orvanta
