#pragma once

namespace orvanta {

// The About window's credits animation, advanced by one timer tick at a
// time: the credits scroll up to the top, stand still, fly apart, and a new
// cycle begins, over a background that keeps drifting diagonally. A key
// sequence typed with Ctrl held switches between the two credit tables.
class TCreditsAnimation {
public:
    // Offsets of the tiled background (pixels), 0 .. logo width / height.
    int TileX = 0;
    int TileY = 0;
    // Horizontal spread of the credit lines at the end of a cycle (pixels).
    int Spread = 0;
    // Top of the credits block in the credits box (pixels).
    int TextTop = 0;
    // Remaining ticks of the still phase.
    int Pause = kFirstPauseTicks;
    // How many keys of the sequence have been typed.
    int KeyPos = 0;
    // The author credits are shown instead of the normal ones.
    bool AltCredits = false;

    // Ticks the credits stand still in the first cycle and in every later one.
    static constexpr int kFirstPauseTicks = 150;
    static constexpr int kLaterPauseTicks = 350;
    // The credits stop scrolling when their top reaches this line (pixels).
    static constexpr int kTopLine = 10;
    // Growth of the spread per tick (pixels).
    static constexpr int kSpreadStep = 3;
    // Milliseconds between ticks.
    static constexpr int kTickMs = 30;

    // Start from the beginning (the window is being shown); the credits
    // start just below a box `boxHeight` pixels high.
    void Reset(int boxHeight);
    // One timer tick with the logo's and the credits box's sizes (pixels).
    void Tick(int logoWidth, int logoHeight, int boxWidth, int boxHeight);
    // A key went down; `key` is a key code as the window reports it,
    // `ctrlHeld` whether Ctrl was held. Returns true when the credits
    // table was switched.
    bool KeyDown(int key, bool ctrlHeld);

    // Length of the key sequence.
    static constexpr int kSequenceLength = 3;
    // Whether `key` is the key at `position` of the sequence.
    static bool IsSequenceKey(int position, int key);
};

}  // namespace orvanta
