// Benchmark: one 1,000 x 25 vertical gradient drawn with CMemoryDC's
// DrawGradient (wide and vertical: row by row, one brush colour each), with its general
// way (a buffer of the whole picture, one StretchDIBits) and line by line
// with a pen per line, side by side in interleaved rounds; medians of the
// rounds.
#include "CMemoryDC.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

// Reaches DrawGradient's general way.
struct CMemoryDCTestAccess {
    static void DrawGradientPixels(CMemoryDC& dc, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t c1, int32_t c2, int32_t dir) {
        dc.pDrawGradientPixels(x, y, w, h, c1, c2, dir);
    }
};

namespace {

const int kWidth = 1000;
const int kHeight = 25;
const int kRounds = 20;
const int kPerRound = 250;

const int32_t kColor1 = RGB(255, 255, 255);  // bottom row
const int32_t kColor2 = RGB(10, 36, 106);    // top row

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The colour of row r of n + 1 rows, with the same arithmetic as DrawGradient.
COLORREF RowColor(int r, int n) {
    auto channel = [&](int shift) {
        int c1 = (kColor1 >> shift) & 0xFF, c2 = (kColor2 >> shift) & 0xFF;
        return c2 + ((c1 - c2) * r) / n;
    };
    return RGB(channel(0), channel(8), channel(16));
}

void DrawLineByLine(HDC hDC) {
    const int n = kHeight - 1;
    for (int r = 0; r < kHeight; ++r) {
        HPEN hPen = CreatePen(PS_SOLID, 1, RowColor(r, n));
        HGDIOBJ hOld = SelectObject(hDC, hPen);
        MoveToEx(hDC, 0, r, nullptr);
        LineTo(hDC, kWidth, r);
        SelectObject(hDC, hOld);
        DeleteObject(hPen);
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool SameRows(HDC hDC, const COLORREF (&rows)[kHeight]) {
    for (int r = 0; r < kHeight; ++r)
        for (int x = 0; x < kWidth; x += 111)
            if (GetPixel(hDC, x, r) != rows[r]) return false;
    return true;
}

}  // namespace

int main() {
    CMemoryDC dc;
    dc.Width(kWidth);
    dc.Height(kHeight);
    if (!dc.IsCreated()) {
        std::printf("no surface could be made\n");
        return 1;
    }

    // All ways must paint the same picture.
    COLORREF rows[kHeight];
    dc.DrawGradient(0, 0, kWidth, kHeight, kColor1, kColor2, 1);
    for (int r = 0; r < kHeight; ++r) rows[r] = GetPixel(dc.hDc(), 0, r);
    dc.Cls(0);
    DrawLineByLine(dc.hDc());
    const bool bLines = SameRows(dc.hDc(), rows);
    dc.Cls(0);
    CMemoryDCTestAccess::DrawGradientPixels(dc, 0, 0, kWidth, kHeight, kColor1, kColor2, 1);
    const bool bGeneral = SameRows(dc.hDc(), rows);
    std::printf("same pixels all ways: %s\n", bLines && bGeneral ? "yes" : "NO");

    // Interleave the three in rounds so that all see the same conditions.
    std::vector<double> tGradient, tGeneral, tLines;
    auto time = [](auto f) {
        double t0 = Now();
        for (int i = 0; i < kPerRound; ++i) f();
        GdiFlush();
        return (Now() - t0) / kPerRound * 1e6;
    };
    for (int round = 0; round < kRounds; ++round) {
        tGradient.push_back(time([&] { dc.DrawGradient(0, 0, kWidth, kHeight, kColor1, kColor2, 1); }));
        tGeneral.push_back(time([&] {
            CMemoryDCTestAccess::DrawGradientPixels(dc, 0, 0, kWidth, kHeight, kColor1, kColor2, 1);
        }));
        tLines.push_back(time([&] { DrawLineByLine(dc.hDc()); }));
    }
    std::printf("gradients drawn each way: %d (%d x %d, vertical), median of %d rounds\n",
                kRounds * kPerRound, kWidth, kHeight, kRounds);
    std::printf("DrawGradient:        %8.2f us per gradient\n", Median(tGradient));
    std::printf("whole-buffer way:    %8.2f us per gradient\n", Median(tGeneral));
    std::printf("line by line:        %8.2f us per gradient\n", Median(tLines));
    std::printf("DrawGradient vs whole-buffer way: %.2f\n", Median(tGradient) / Median(tGeneral));
    std::printf("DrawGradient vs line-by-line: %.2f\n", Median(tGradient) / Median(tLines));
    return 0;
}
