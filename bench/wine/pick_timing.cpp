// The screen reads of one pick update against the plain way, side by side in one process: the
// pixel under the pointer and its eight neighbours as nine GetPixel calls on the screen device
// context (the comparator) and as the program does it, one block copy of the square around
// the pointer (CScreenReader: BlockAround, radius 4, on the pointer's monitor) with the nine
// points read from the copy.
// A third leg paints one magnifier frame (hint, stretched screen square, frame, crosshair) and
// copies it to a window, measured against the same block copy. The three legs take turns, so
// a busy moment of the machine falls on all of them alike.
// Then area sampling: one update's reading (CScreenReader::ReadPick) with a sampled square of
// 21 by 21 pixels, mean and median, against the same reading of the single pixel, in turns.
// Last the frozen desktop: from the hot key to the still copy shown (CFrozenScreenWnd::Freeze:
// the copy, the window shown top-most and painted) against one BitBlt of the whole virtual
// screen into a 32-bit bitmap kept from the start, in turns.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/figure_line.h"
#include "core/color/color_operations.h"
#include "core/picking/zoom_wnd_model.h"
#include "core/app/settings.h"
#include "core/picking/screen_area.h"
#include "driver/painted_window.h"
#include "timing_session.h"
#include "win/picking/frozen_screen_wnd.h"
#include "win/picking/zoom_wnd_image.h"
#include "win/picking/screen_capture.h"

namespace {

constexpr int kRuns = 7;
constexpr int kRoundsPerRun = 100;
constexpr int kWarmUpRounds = 5;
constexpr int kBlockRadius = 4;
constexpr int kMagnifierWidth = 100;  // ZoomWidth's default
constexpr int kMagnifierFactor = 4;   // ZoomSize's default
constexpr POINT kPointer = {400, 300};
constexpr int kBackdropWidth = 800;
constexpr int kBackdropHeight = 600;
constexpr int kBackdropCell = 10;
// At least 5x as fast as the nine calls; a magnifier frame at most twice the reads; a 21 x 21
// sample at most 1.5x a single pixel; the frozen desktop at most 1.5x one screen copy.
constexpr tintara::bench::Figure kReadFigure = {
    "pick update screen reads", "9 GetPixel calls on the screen DC",
    tintara::bench::ComparatorKind::kNaive, "us", "ratio<=0.2"};
constexpr tintara::bench::Figure kFrameFigure = {
    "magnifier frame", "Tintara's own block copy of the pick update",
    tintara::bench::ComparatorKind::kSameProgram, "us", "ratio<=2"};
constexpr tintara::bench::Figure kMeanFigure = {
    "pick update, 21 x 21 mean", "the same update reading 1 x 1",
    tintara::bench::ComparatorKind::kSameProgram, "us", "ratio<=1.5"};
constexpr tintara::bench::Figure kMedianFigure = {
    "pick update, 21 x 21 median", "the same update reading 1 x 1",
    tintara::bench::ComparatorKind::kSameProgram, "us", "ratio<=1.5"};
constexpr tintara::bench::Figure kFreezeFigure = {
    "hot key to frozen desktop shown", "one full-screen BitBlt",
    tintara::bench::ComparatorKind::kFloor, "ms", "ratio<=1.5"};
constexpr int kFreezeRoundsPerRun = 10;
constexpr int kFreezeWarmUpRounds = 2;

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1e6 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

template <typename Step>
double Time(Step step) {
  LARGE_INTEGER from, to;
  QueryPerformanceCounter(&from);
  step();
  QueryPerformanceCounter(&to);
  return Microseconds(from, to);
}

// Keeps the compiler from dropping a read.
volatile unsigned sink = 0;

void NineGetPixels(HDC screen, tintara::ScreenPoint p) {
  unsigned sum = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) sum += GetPixel(screen, p.x + dx, p.y + dy);
  }
  sink = sink + sum;
}

void BlockCopy(tintara::CScreenReader& reader, tintara::ScreenPoint p) {
  const tintara::ScreenRect screen = reader.MonitorRectAt(p);
  const tintara::PixelBlock block = reader.Capture(tintara::BlockAround(p, kBlockRadius, screen));
  unsigned sum = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) sum += block.At({p.x + dx, p.y + dy}).value_or(0);
  }
  sink = sink + sum;
}

// A colourful desktop under the pointer, so every leg reads real pictures: 10-pixel cells
// whose colours follow their position.
std::vector<COLORREF> BackdropColors() {
  std::vector<COLORREF> colors;
  for (int y = 0; y < kBackdropHeight; y += kBackdropCell) {
    for (int x = 0; x < kBackdropWidth; x += kBackdropCell) {
      colors.push_back(RGB(x % 256, y % 256, (x + y) % 256));
    }
  }
  return colors;
}

// The window the magnifier's pictures are copied to.
HWND MakeTargetWindow(int x, int y, int width, int height) {
  constexpr wchar_t kName[] = L"Magnifier";
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kName;
  RegisterClassW(&window_class);
  const HWND window =
      CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kName, kName, WS_POPUP, x, y, width, height,
                      nullptr, nullptr, window_class.hInstance, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  return window;
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

struct Figures {
  double median, low, high;
};

Figures Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {timing::Median(values), values.front(), values.back()};
}

void Report(const char* what, const Figures& f, const char* unit) {
  std::printf("%-44s median %9.2f %s   range %9.2f .. %9.2f\n", what, f.median, unit, f.low,
              f.high);
}

// The legs take turns, `rounds` times a run after `warmUp` rounds not counted; each leg
// returns its own time. Per leg, the mean of each run; `between` runs after every round.
std::vector<std::vector<double>> TimeInTurns(
    const std::vector<std::function<double()>>& legs, int rounds, int warmUp,
    const std::function<void()>& between = [] {}) {
  std::vector<std::vector<double>> means(legs.size());
  for (int run = 0; run < kRuns; ++run) {
    std::vector<double> sums(legs.size(), 0.0);
    for (int round = -warmUp; round < rounds; ++round) {
      for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const double t = legs[leg]();
        if (round >= 0) sums[leg] += t;
      }
      between();
    }
    for (std::size_t leg = 0; leg < legs.size(); ++leg) means[leg].push_back(sums[leg] / rounds);
    PumpMessages();
  }
  return means;
}

// One figure line a run, for the summary table of scripts/bench.
void PrintFigures(const tintara::bench::Figure& figure, const std::vector<double>& ours,
                  const std::vector<double>& comparator) {
  for (std::size_t run = 0; run < ours.size(); ++run) {
    tintara::bench::PrintFigure(figure, ours[run], comparator[run]);
  }
}

// Run by run, the ratio of one leg's means to another's.
std::vector<double> Ratios(const std::vector<double>& over, const std::vector<double>& under) {
  std::vector<double> ratios;
  for (std::size_t run = 0; run < over.size(); ++run) ratios.push_back(over[run] / under[run]);
  return ratios;
}

void TimeAreaSampling(tintara::ScreenPoint pointer) {
  tintara::Settings single, mean, median;
  mean.SampleSize = median.SampleSize = 21;
  median.SampleMode = tintara::kSampleMedian;
  tintara::CScreenReader reader;
  const auto read = [&](const tintara::Settings& settings) {
    return Time([&] { sink = sink + reader.ReadPick(settings, pointer).color.value_or(0); });
  };
  const auto times = TimeInTurns(
      {[&] { return read(single); }, [&] { return read(mean); }, [&] { return read(median); }},
      kRoundsPerRun, kWarmUpRounds);
  std::printf("\npick update reading, area sampling, %d runs of %d rounds (mean per round)\n",
              kRuns, kRoundsPerRun);
  Report("1 x 1 pixel (comparator)", Summarise(times[0]), "us");
  Report("21 x 21 mean in linear light", Summarise(times[1]), "us");
  Report("21 x 21 median per channel", Summarise(times[2]), "us");
  Report("21x21 mean / 1x1 (goal: at most 1.5)", Summarise(Ratios(times[1], times[0])), "x ");
  Report("21x21 median / 1x1 (goal: at most 1.5)", Summarise(Ratios(times[2], times[0])), "x ");
  PrintFigures(kMeanFigure, times[1], times[0]);
  PrintFigures(kMedianFigure, times[2], times[0]);
}

void TimeFreezing() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = tintara::TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  const auto blit = [&] {
    BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY | CAPTUREBLT);
    GdiFlush();
  };
  tintara::CFrozenScreenWnd frozen;
  const auto times = TimeInTurns({[&] { return Time(blit) / 1000; },
                                  [&] {
                                    return Time([&] {
                                             frozen.Freeze();
                                             GdiFlush();
                                           }) /
                                           1000;
                                  }},
                                 kFreezeRoundsPerRun, kFreezeWarmUpRounds, [&] {
                                   frozen.Thaw();
                                   PumpMessages();
                                 });
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::printf("\nfrozen desktop, %d x %d, %d runs of %d rounds (mean per round)\n", width, height,
              kRuns, kFreezeRoundsPerRun);
  Report("one full-screen BitBlt (comparator)", Summarise(times[0]), "ms");
  Report("hot key to the frozen picture shown", Summarise(times[1]), "ms");
  Report("frozen picture / BitBlt (goal: at most 1.5)", Summarise(Ratios(times[1], times[0])),
         "x ");
  PrintFigures(kFreezeFigure, times[1], times[0]);
}

}  // namespace

int wmain() {
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const tintara::ui::PaintedWindow backdrop({0, 0}, kBackdropCell, kBackdropWidth / kBackdropCell,
                                            BackdropColors());
  const HWND target =
      MakeTargetWindow(900, 100, kMagnifierWidth, kMagnifierWidth + tintara::kMagnifierHintHeight);
  SetCursorPos(kPointer.x, kPointer.y);
  PumpMessages();

  const tintara::ScreenPoint pointer = {kPointer.x, kPointer.y};
  const HDC screen = GetDC(nullptr);
  const HDC window_dc = GetDC(target);
  tintara::CScreenReader reader;
  tintara::CMagnifierImage image;
  image.Create(kMagnifierWidth);
  const tintara::ScreenRect source = tintara::MagnifierSourceRect(
      pointer, tintara::MagnifierSourceSide(kMagnifierWidth, kMagnifierFactor));
  // Each frame prints another hint, as when the colour under the pointer changes every time.
  const wchar_t* const hints[] = {L"#996633", L"#336699"};
  int hint = 0;
  const auto frame = [&] {
    hint ^= 1;
    image.Paint(source, tintara::InvertColor(0x336699), hints[hint], nullptr, {});
    image.CopyTo(window_dc);
    GdiFlush();
  };

  const auto times = TimeInTurns(
      {[&] { return Time([&] { NineGetPixels(screen, pointer); }); },
       [&] { return Time([&] { BlockCopy(reader, pointer); }); }, [&] { return Time(frame); }},
      kRoundsPerRun, kWarmUpRounds);
  ReleaseDC(target, window_dc);
  ReleaseDC(nullptr, screen);

  std::printf("pick update screen reads, %d runs of %d rounds (mean per round)\n", kRuns,
              kRoundsPerRun);
  Report("9 x GetPixel on the screen DC (comparator)", Summarise(times[0]), "us");
  Report("one block copy, 9 points read from it", Summarise(times[1]), "us");
  Report("one magnifier frame", Summarise(times[2]), "us");
  Report("GetPixel / block (goal: at least 5)", Summarise(Ratios(times[0], times[1])), "x ");
  Report("magnifier frame / block (goal: at most 2)", Summarise(Ratios(times[2], times[1])), "x ");
  PrintFigures(kReadFigure, times[1], times[0]);
  PrintFigures(kFrameFigure, times[2], times[1]);
  TimeAreaSampling(pointer);
  TimeFreezing();
  return 0;
}
