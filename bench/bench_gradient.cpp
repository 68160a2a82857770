// Benchmark: one 1,000 x 25 vertical gradient drawn with CMemoryDC's
// DrawGradient (one buffer, one StretchDIBits) against the same gradient
// drawn line by line with a pen per line, side by side in one run.
#include "CMemoryDC.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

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

    // Both ways must paint the same picture.
    COLORREF rows[kHeight];
    dc.DrawGradient(0, 0, kWidth, kHeight, kColor1, kColor2, 1);
    for (int r = 0; r < kHeight; ++r) rows[r] = GetPixel(dc.hDc(), 0, r);
    dc.Cls(0);
    DrawLineByLine(dc.hDc());
    std::printf("same pixels both ways: %s\n", SameRows(dc.hDc(), rows) ? "yes" : "NO");

    // Alternate the two in rounds so that both see the same conditions.
    double tGradient = 0, tLines = 0;
    for (int round = 0; round < kRounds; ++round) {
        double t0 = Now();
        for (int i = 0; i < kPerRound; ++i)
            dc.DrawGradient(0, 0, kWidth, kHeight, kColor1, kColor2, 1);
        GdiFlush();
        double t1 = Now();
        for (int i = 0; i < kPerRound; ++i) DrawLineByLine(dc.hDc());
        GdiFlush();
        double t2 = Now();
        tGradient += t1 - t0;
        tLines += t2 - t1;
    }
    const int total = kRounds * kPerRound;
    std::printf("gradients drawn each way: %d (%d x %d, vertical)\n", total, kWidth, kHeight);
    std::printf("DrawGradient:  %8.2f us per gradient\n", tGradient / total * 1e6);
    std::printf("line by line:  %8.2f us per gradient\n", tLines / total * 1e6);
    std::printf("DrawGradient vs line-by-line: %.2f\n", tGradient / tLines);
    return 0;
}
