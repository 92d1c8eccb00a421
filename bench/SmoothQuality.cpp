// smooth_quality.exe: how close each way of enlarging comes to text drawn large. A paragraph is
// drawn at its normal size and at 2, 3 and 4 times the font size, glyph for glyph in the same
// places (the small text's advances, multiplied); the small picture is enlarged to the large
// one's size by nearest neighbour, bilinear, bicubic (Catmull-Rom) and the program's smooth
// scaler, and each is compared with the text drawn large: the mean absolute difference in grey
// levels (0-255, lower is closer) and the structural similarity (SSIM, 1 is the same). The
// system's UI font and a serif, grey antialiasing, black on white and white on black; the
// figures are the means of the four. Prints figures; asserts nothing.
// Run by bench/smooth_quality.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Scaler.h"
#include "forms/Bitmap.h"
#include "forms/Handles.h"

namespace {
const wchar_t* const Paragraph[] = {
    L"The quick brown fox jumps over the lazy dog.",
    L"Magnified text should look drawn large, 0123456789.",
    L"Sphinx of black quartz, judge my vow; (a) [b] {c}",
    L"Pack my box with five dozen liquor jugs! @#%&*",
    L"illegible? minimum 1lI| rn m cl d WWW mmm.",
};
constexpr int Margin = 6;

struct Grey {
    int W = 0, H = 0;
    std::vector<float> V;
};

// The paragraph in `face` at `height` pixels (the small text's), enlarged `zoom` times: the
// glyphs at the small text's places, multiplied, so that only their drawing differs.
Grey Draw(const LOGFONTW& face, int zoom, bool dark, int width, int height) {
    TBitmap32 b(width * zoom, height * zoom);
    RECT all{0, 0, b.Width(), b.Height()};
    FillRect(b.DC(), &all, static_cast<HBRUSH>(GetStockObject(dark ? BLACK_BRUSH : WHITE_BRUSH)));
    LOGFONTW small = face, large = face;
    small.lfQuality = large.lfQuality = ANTIALIASED_QUALITY;
    large.lfHeight = face.lfHeight * zoom;
    const GdiObject<HFONT> smallFont(CreateFontIndirectW(&small)), largeFont(CreateFontIndirectW(&large));
    SetBkMode(b.DC(), TRANSPARENT);
    SetTextColor(b.DC(), dark ? RGB(255, 255, 255) : RGB(0, 0, 0));
    SetTextAlign(b.DC(), TA_BASELINE | TA_LEFT);
    // The small text's advances and line height.
    HGDIOBJ old = SelectObject(b.DC(), smallFont.Get());
    TEXTMETRICW tm{};
    GetTextMetricsW(b.DC(), &tm);
    const int line = tm.tmHeight + 2;
    std::vector<std::vector<INT>> advances;
    for (const wchar_t* text : Paragraph) {
        const int n = static_cast<int>(wcslen(text));
        std::vector<INT> ends(static_cast<size_t>(n)), dx(static_cast<size_t>(n));
        SIZE size{};
        int fit = 0;
        GetTextExtentExPointW(b.DC(), text, n, 1 << 20, &fit, ends.data(), &size);
        for (int i = 0; i < n; ++i) dx[static_cast<size_t>(i)] = (ends[static_cast<size_t>(i)] - (i ? ends[static_cast<size_t>(i - 1)] : 0)) * zoom;
        advances.push_back(dx);
    }
    SelectObject(b.DC(), zoom == 1 ? smallFont.Get() : largeFont.Get());
    for (size_t i = 0; i < std::size(Paragraph); ++i) {
        const int baseline = Margin + static_cast<int>(i) * line + tm.tmAscent;
        ExtTextOutW(b.DC(), Margin * zoom, baseline * zoom, 0, nullptr, Paragraph[i], static_cast<UINT>(wcslen(Paragraph[i])),
                    advances[i].data());
    }
    SelectObject(b.DC(), old);
    GdiFlush();
    Grey g{b.Width(), b.Height(), {}};
    g.V.resize(static_cast<size_t>(g.W) * static_cast<size_t>(g.H));
    for (int y = 0; y < g.H; ++y)
        for (int x = 0; x < g.W; ++x) {
            const uint32_t p = b.Pixel(x, y);
            g.V[static_cast<size_t>(y * g.W + x)] = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3.0f;
        }
    return g;
}

Grey ToGrey(const std::vector<uint32_t>& px, int w, int h) {
    Grey g{w, h, std::vector<float>(px.size())};
    for (size_t i = 0; i < px.size(); ++i)
        g.V[i] = (((px[i] >> 16) & 0xFF) + ((px[i] >> 8) & 0xFF) + (px[i] & 0xFF)) / 3.0f;
    return g;
}

std::vector<uint32_t> Pixels(const Grey& g) {
    std::vector<uint32_t> px(g.V.size());
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t v = static_cast<uint32_t>(std::lround(g.V[i]));
        px[i] = v << 16 | v << 8 | v;
    }
    return px;
}

Grey Enlarge(const Grey& small, int zoom, int method) {
    std::vector<uint32_t> src = Pixels(small);
    const int w = small.W * zoom, h = small.H * zoom;
    std::vector<uint32_t> dst(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (method == 0) {  // nearest neighbour: every pixel a square
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) dst[static_cast<size_t>(y * w + x)] = src[static_cast<size_t>((y / zoom) * small.W + x / zoom)];
    } else {
        static const ScaleFilter Filters[] = {ScaleFilter::Bilinear, ScaleFilter::CatmullRom, ScaleFilter::Smooth};
        Scaler scaler;
        scaler.Scale(PixelArea{src.data(), static_cast<size_t>(small.W), small.W, small.H}, small.W, small.H,
                     PixelArea{dst.data(), static_cast<size_t>(w), w, h}, SourceRect{0, 0, w, h}, MonitorRect{0, 0, w, h},
                     Filters[method - 1]);
    }
    return ToGrey(dst, w, h);
}

double MeanDifference(const Grey& a, const Grey& b) {
    double sum = 0;
    for (size_t i = 0; i < a.V.size(); ++i) sum += std::fabs(a.V[i] - b.V[i]);
    return sum / static_cast<double>(a.V.size());
}

// The mean SSIM over 8 x 8 windows, 4 pixels apart.
double Ssim(const Grey& a, const Grey& b) {
    constexpr double C1 = (0.01 * 255) * (0.01 * 255), C2 = (0.03 * 255) * (0.03 * 255);
    double total = 0;
    int windows = 0;
    for (int y = 0; y + 8 <= a.H; y += 4)
        for (int x = 0; x + 8 <= a.W; x += 4) {
            double ma = 0, mb = 0, va = 0, vb = 0, cov = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    ma += a.V[static_cast<size_t>((y + j) * a.W + x + i)];
                    mb += b.V[static_cast<size_t>((y + j) * b.W + x + i)];
                }
            ma /= 64;
            mb /= 64;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    const double da = a.V[static_cast<size_t>((y + j) * a.W + x + i)] - ma;
                    const double db = b.V[static_cast<size_t>((y + j) * b.W + x + i)] - mb;
                    va += da * da;
                    vb += db * db;
                    cov += da * db;
                }
            va /= 63;
            vb /= 63;
            cov /= 63;
            total += ((2 * ma * mb + C1) * (2 * cov + C2)) / ((ma * ma + mb * mb + C1) * (va + vb + C2));
            ++windows;
        }
    return windows ? total / windows : 0;
}
}  // namespace

int main() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW ui = metrics.lfMessageFont, serif{};
    if (ui.lfHeight >= 0) ui.lfHeight = -12;
    serif.lfHeight = ui.lfHeight;
    serif.lfCharSet = DEFAULT_CHARSET;
    serif.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    wcscpy_s(serif.lfFaceName, L"Times New Roman");
    const int width = 360, height = 2 * Margin + static_cast<int>(std::size(Paragraph)) * static_cast<int>(2 - ui.lfHeight * 5 / 4);
    std::printf("text: \"%ls\" and \"%ls\" at %d pixels, %d x %d, grey antialiasing, dark on light and light on dark\n",
                ui.lfFaceName, serif.lfFaceName, static_cast<int>(-ui.lfHeight), width, height);
    const char* const names[] = {"nearest", "bilinear", "bicubic", "smooth"};
    for (int zoom = 2; zoom <= 4; ++zoom) {
        double mae[4] = {}, ssim[4] = {};
        int variants = 0;
        for (const LOGFONTW* face : {&ui, &serif})
            for (bool dark : {false, true}) {
                const Grey small = Draw(*face, 1, dark, width, height), large = Draw(*face, zoom, dark, width, height);
                for (int m = 0; m < 4; ++m) {
                    const Grey enlarged = Enlarge(small, zoom, m);
                    mae[m] += MeanDifference(enlarged, large);
                    ssim[m] += Ssim(enlarged, large);
                }
                ++variants;
            }
        std::printf("zoom %d:", zoom);
        for (int m = 0; m < 4; ++m) std::printf(" %s %.3f", names[m], mae[m] / variants);
        std::printf("\nzoom %d: SSIM", zoom);
        for (int m = 0; m < 4; ++m) std::printf(" %s %.4f", names[m], ssim[m] / variants);
        std::printf("\n");
    }
    return 0;
}
