// The screen reads of one pick update against the plain way, side by side in one process: the
// pixel under the pointer and its eight neighbours as nine GetPixel calls on the screen device
// context (the comparator) and as the program does it, one block copy of the square around
// the pointer (CScreenReader: BlockAround, radius 4, on the pointer's monitor) with the nine
// points read from the copy.
// A third leg paints one magnifier frame (hint, stretched screen square, frame, crosshair) and
// copies it to a window, measured against the same block copy. The three legs take turns, so
// a busy moment of the machine falls on all of them alike.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/color/color_operations.h"
#include "core/picking/zoom_wnd_model.h"
#include "core/picking/screen_area.h"
#include "driver/painted_window.h"
#include "timing_session.h"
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
  const HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kName, kName, WS_POPUP, x,
                                      y, width, height, nullptr, nullptr, window_class.hInstance,
                                      nullptr);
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
  std::printf("%-44s median %9.2f %s   range %9.2f .. %9.2f\n", what, f.median, unit, f.low, f.high);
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
    image.Paint(source, tintara::InvertColor(0x336699), hints[hint], nullptr);
    image.CopyTo(window_dc);
    GdiFlush();
  };

  std::vector<double> get_pixels, blocks, frames, read_ratio, frame_ratio;
  for (int run = 0; run < kRuns; ++run) {
    double sum_get = 0, sum_block = 0, sum_frame = 0;
    for (int round = -kWarmUpRounds; round < kRoundsPerRun; ++round) {
      const double g = Time([&] { NineGetPixels(screen, pointer); });
      const double b = Time([&] { BlockCopy(reader, pointer); });
      const double f = Time(frame);
      if (round < 0) continue;
      sum_get += g;
      sum_block += b;
      sum_frame += f;
    }
    get_pixels.push_back(sum_get / kRoundsPerRun);
    blocks.push_back(sum_block / kRoundsPerRun);
    frames.push_back(sum_frame / kRoundsPerRun);
    read_ratio.push_back(sum_get / sum_block);
    frame_ratio.push_back(sum_frame / sum_block);
    PumpMessages();
  }
  ReleaseDC(target, window_dc);
  ReleaseDC(nullptr, screen);

  std::printf("pick update screen reads, %d runs of %d rounds (mean per round)\n", kRuns,
              kRoundsPerRun);
  Report("9 x GetPixel on the screen DC (comparator)", Summarise(get_pixels), "us");
  Report("one block copy, 9 points read from it", Summarise(blocks), "us");
  Report("one magnifier frame", Summarise(frames), "us");
  Report("GetPixel / block (goal: at least 5)", Summarise(read_ratio), "x ");
  Report("magnifier frame / block (goal: at most 2)", Summarise(frame_ratio), "x ");
  return 0;
}
