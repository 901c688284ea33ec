#pragma once

#include <cstddef>

// Longest texts the input column's edits take, in characters: the window
// sets them as the edits' maximum lengths and cuts a pasted text to them,
// orvanta-calc refuses longer options and batch fields.
namespace orvanta {

// A distance edit (DistEdt, DistEdt1).
inline constexpr std::size_t kDistanceEditMaxChars = 9;
// An angle edit (AzEdt, AzEdt1).
inline constexpr std::size_t kAngleEditMaxChars = 14;
// A coordinate text pasted into a point's edits: the rest is cut off.
inline constexpr std::size_t kPastedCoordinateMaxChars = 14;

}  // namespace orvanta
