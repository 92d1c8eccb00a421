// The zoom's steps, scaling, text and stored form.
#include "core/Zoom.h"

#include <algorithm>
#include <iterator>

#include "core/LensState.h"

// Does the zoom's arithmetic in whole hundredths, without floating point. Stepping searches one of
// two ascending ladders, and reading back a stored zoom checks it against the whole level computed
// here, so 250 gives 2 and 3200 is held to 12.
int32_t WholeZoomLevel(int32_t percent) { return std::clamp(percent / 100, 1, MaxZoomLevel); }

int32_t Enlarged(int64_t v, int32_t percent) { return static_cast<int32_t>(v * percent / 100); }
// A zoom of zero or less counts as 100, which keeps the division defined.
int32_t Reduced(int64_t v, int32_t percent) { return static_cast<int32_t>(v * 100 / (percent > 0 ? percent : 100)); }

namespace {
constexpr int32_t WholeSteps[] = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
constexpr int32_t FineSteps[] = {100,  125,  150,  175,  200,  250,  300,  350,  400,  500,  600,  700,
                                 800,  900,  1000, 1100, 1200, 1400, 1600, 2000, 2400, 2800, 3200};

template <size_t N>
int32_t NextOn(const int32_t (&ladder)[N], int32_t percent, int32_t step) {
    if (step > 0) {
        // The first step strictly above: on the fine ladder both 200 and 210 go to 250.
        const auto* above = std::upper_bound(std::begin(ladder), std::end(ladder), percent);
        return above == std::end(ladder) ? percent : *above;
    }
    if (step < 0) {
        const auto* atOrAbove = std::lower_bound(std::begin(ladder), std::end(ladder), percent);
        // The step before the first one not below: 210 goes to 200, and 1400 on the whole ladder
        // to 1200.
        return atOrAbove == std::begin(ladder) ? percent : *(atOrAbove - 1);
    }
    return percent;
}
}  // namespace

int32_t ZoomStep(int32_t percent, int32_t step, bool fineSteps) {
    return fineSteps ? NextOn(FineSteps, percent, step) : NextOn(WholeSteps, percent, step);
}

std::u16string ZoomText(int32_t percent) {
    std::u16string text;
    for (char c : std::to_string(percent / 100)) text += static_cast<char16_t>(c);
    int32_t rest = percent % 100;
    if (rest == 0) return text;
    text += u'.';
    text += static_cast<char16_t>(u'0' + rest / 10);
    // A trailing zero is dropped but a leading one stays: 150 gives "1.5", 105 gives "1.05".
    if (rest % 10 != 0) text += static_cast<char16_t>(u'0' + rest % 10);
    return text;
}

int32_t StoredZoomPercent(int32_t zoomLevel, bool percentStored, int32_t percent) {
    // With 250 stored, level 2 keeps 250, while level 3 gives 300.
    if (percentStored && percent >= MinZoomPercent && percent <= MaxZoomPercent && zoomLevel == WholeZoomLevel(percent))
        return percent;
    return RepairedZoomLevel(zoomLevel) * 100;
}
