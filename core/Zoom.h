// The zoom as a number of hundredths (100 is 1x, 3200 is 32x): the steps of the wheel and the
// zoom hotkeys, the figures every rule scales by it, its text, and how a stored zoom is read
// back. No <windows.h>.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int32_t MinZoomPercent = 100, MaxZoomPercent = 3200;
// The highest whole level the zoom's older value (ZL) holds, and the highest the whole steps reach.
inline constexpr int32_t MaxZoomLevel = 12;

// The whole level an older version reads for a zoom: its whole part, held to 1..12.
int32_t WholeZoomLevel(int32_t percent);

// A length of the desktop enlarged by the zoom, and a length of the picture brought back to
// the desktop, each rounded towards zero (for a whole zoom exactly v x z and v / z).
int32_t Enlarged(int64_t v, int32_t percent);
int32_t Reduced(int64_t v, int32_t percent);

// The zoom one step in (+1) or out (-1) from `percent`: the whole levels 1 ... 12, or with the
// finer steps 1, 1.25, 1.5, 1.75, 2, 2.5, ... 12, 14, 16, 20, 24, 28, 32. From a zoom between
// steps the next step in that direction; past the last step, none (the zoom stays).
int32_t ZoomStep(int32_t percent, int32_t step, bool fineSteps);

// The zoom as the tip shows it: "2", "1.5", "1.25", "14".
std::u16string ZoomText(int32_t percent);

// The zoom read at the start: the stored hundredths count only where they are in range and
// the whole level stored beside them is theirs (a user who edits the whole level by hand wins);
// otherwise the whole level, repaired.
int32_t StoredZoomPercent(int32_t zoomLevel, bool percentStored, int32_t percent);
