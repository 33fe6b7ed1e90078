// Scrolling the collection window's grid in the running Tintara against painting the same grid
// empty, both driven the same way in the same run. One copy of Tintara holds a group of 100,000
// colours and scrolls its grid a page a step (Page Down sent to the grid, which lays the page
// out and paints it before the send returns); a second copy shows an empty group, and its step
// is one paint of the whole grid (the grid invalidated, then WM_PAINT sent). So each step is
// one sent message that ends with a painted grid, and the ratio is what the colours of a page
// cost over the strips and the background alone. The invalidation is one more call into the
// system that the scroll makes inside the program, so the full grid is also painted the
// comparator's way, and that ratio is reported beside: it is the drawing of the cells alone.
//
// Both programs run side by side for the whole run, their windows apart on the screen, and the
// steps alternate between them one by one: the machine is shared, and a burst of other work
// then falls on both alike.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/figure_line.h"
#include "timing_session.h"
#include "resources/resource.h"

namespace {

constexpr int kSteps = 1000;
constexpr int kWarmUpSteps = 20;
constexpr int kColours = 100000;
constexpr DWORD kWindowTimeoutMs = 30000;
constexpr tintara::bench::Figure kScrollFigure = {
    "collection grid, page scroll of 100k colours", "Tintara painting its own empty grid",
    tintara::bench::ComparatorKind::kSameProgram, "ms", "ratio<=2"};
constexpr tintara::bench::Figure kPaintFigure = {
    "collection grid, full page painted as the empty one", "Tintara painting its own empty grid",
    tintara::bench::ComparatorKind::kSameProgram, "ms", "-"};
constexpr UINT kStepTimeoutMs = 10000;
constexpr WPARAM kCollectionCommand = 32809;
// "Vexamor！ - Huemira" and "颜色收藏夹 - Huemira".
constexpr wchar_t kMainTitle[] = L"Vexamor\xFF01 - Huemira";
constexpr wchar_t kCollectionTitle[] = L"\x989C\x8272\x6536\x85CF\x5939 - Huemira";

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

bool Send(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, message, wp, lp, SMTO_NORMAL, kStepTimeoutMs, &result) != 0;
}

std::string Settings(int top) {
  // Several copies may run, each with a pick hot key of its own (a taken one is reported in a
  // message box), and their windows stand apart from each other.
  const char key = top == 0 ? 'W' : 'E';
  return "[Setting]\r\nIsFirstRun=0\r\nConfirmBeforeExit=0\r\nAutoBackupData=0\r\n"
         "LetMultipleRun=1\r\nIsTopMost=0\r\nGetColorVirtualKeyCode=" +
         std::to_string(static_cast<int>(key)) +
         "\r\n[Other]\r\nWindowLeft=900\r\nWindowTop=" + std::to_string(top) + "\r\n";
}

std::string Collection(int colours) {
  std::string file = "[\xC4\xAC\xC8\xCF\xD1\xD5\xC9\xAB\xD7\xE9]\r\n";  // [默认颜色组] in GBK
  char colour[8];
  for (int i = 0; i < colours; ++i) {
    std::snprintf(colour, sizeof colour, "#%06X", (i * 2654435761u) & 0xFFFFFFu);
    if (i > 0) file += ' ';
    file += colour;
  }
  return file + "\r\n";
}

// One copy of Tintara with its collection window open at `top` on the screen.
class Session {
 public:
  Session(const std::wstring& exe, int colours, int top, int run)
      : dir_(timing::MakeWorkDirectory(L"tintara-collection", run)) {
    timing::SeedSettings(dir_, exe, Settings(top));
    timing::WriteBytes(dir_ + L"\\Tintara.tcf", Collection(colours));
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {sizeof startup};
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dir_.c_str(), &startup, &process_)) {
      return;
    }
    const HWND main = WaitForWindow(kMainTitle);
    if (!main || !Send(main, WM_COMMAND, kCollectionCommand, 0)) return;
    const HWND window = WaitForWindow(kCollectionTitle);
    if (!window) return;
    SetWindowPos(window, nullptr, 0, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    grid_ = GetDlgItem(window, IDC_COLLECTION_GRID);
  }

  ~Session() {
    timing::EndProcess(process_);
    timing::RemoveTree(dir_);
  }

  bool Ready() const { return grid_ != nullptr; }

  // A page down in the grid, or (`paintOnly`) one paint of it; its milliseconds, negative when
  // the program stopped answering.
  double Step(bool paintOnly) const {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    bool sent = false;
    if (paintOnly) {
      sent = InvalidateRect(grid_, nullptr, FALSE) && Send(grid_, WM_PAINT, 0, 0);
    } else {
      sent = Send(grid_, WM_KEYDOWN, VK_NEXT, 1);
    }
    QueryPerformanceCounter(&end);
    return sent ? Milliseconds(start, end) : -1;
  }

 private:
  HWND WaitForWindow(const wchar_t* title) const {
    const DWORD start = GetTickCount();
    for (;;) {
      if (const HWND window = timing::FindVisibleWindow(process_.dwProcessId, title)) return window;
      if (GetTickCount() - start > kWindowTimeoutMs) return nullptr;
      Sleep(10);
    }
  }

  std::wstring dir_;
  PROCESS_INFORMATION process_ = {};
  HWND grid_ = nullptr;
};

struct RunTimes {
  double empty = 0;   // milliseconds painting the empty grid
  double scroll = 0;  // scrolling the full one
  double paint = 0;   // and painting it as the empty one is
};

std::optional<RunTimes> TimeRun(const std::wstring& exe, int run) {
  const Session full(exe, kColours, 0, 2 * run);
  const Session empty(exe, 0, 480, 2 * run + 1);
  if (!full.Ready() || !empty.Ready()) {
    std::fprintf(stderr, "collection timing: no collection window\n");
    return std::nullopt;
  }
  RunTimes times;
  for (int step = 0; step < kWarmUpSteps + kSteps; ++step) {
    const double scroll = full.Step(false);
    const double paint = full.Step(true);
    const double bare = empty.Step(true);
    if (scroll < 0 || paint < 0 || bare < 0) {
      std::fprintf(stderr, "collection timing: Tintara stopped answering\n");
      return std::nullopt;
    }
    if (step < kWarmUpSteps) continue;
    times.scroll += scroll;
    times.paint += paint;
    times.empty += bare;
  }
  return times;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
  const std::wstring exe = timing::ProgramDirectory() + L"\\..\\Tintara.exe";
  std::vector<double> scrolls, paints, ratios, paintRatios;
  for (int run = 0; run < runs; ++run) {
    const std::optional<RunTimes> times = TimeRun(exe, run);
    if (!times) {
      std::printf("collection timing: run %d did not finish\n", run + 1);
      return 1;
    }
    std::printf(
        "run %d: page scrolls %.1f ms, full paints %.1f ms, empty paints %.1f ms, "
        "ratios %.2f and %.2f\n",
        run + 1, times->scroll, times->paint, times->empty, times->scroll / times->empty,
        times->paint / times->empty);
    tintara::bench::PrintFigure(kScrollFigure, times->scroll / kSteps, times->empty / kSteps);
    tintara::bench::PrintFigure(kPaintFigure, times->paint / kSteps, times->empty / kSteps);
    scrolls.push_back(times->scroll);
    paints.push_back(times->empty);
    ratios.push_back(times->scroll / times->empty);
    paintRatios.push_back(times->paint / times->empty);
  }
  const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
  const auto [lowestPaint, highestPaint] =
      std::minmax_element(paintRatios.begin(), paintRatios.end());
  std::printf(
      "%d page scrolls of a %d-colour group, median of %d runs: %.1f ms (%.3f ms a "
      "page), %d paints of the empty grid %.1f ms (%.3f ms a paint); median ratio "
      "%.2f, range %.2f-%.2f (goal at most 2.00); a full page painted the same way: "
      "median ratio %.2f, range %.2f-%.2f\n",
      kSteps, kColours, runs, timing::Median(scrolls), timing::Median(scrolls) / kSteps, kSteps,
      timing::Median(paints), timing::Median(paints) / kSteps, timing::Median(ratios), *lowest,
      *highest, timing::Median(paintRatios), *lowestPaint, *highestPaint);
  return 0;
}
