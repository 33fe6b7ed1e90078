// Slider steps in the running Tintara against a bare dialog doing the least a refresh needs,
// both driven the same way in the same run. A step of Tintara's component slider is an arrow
// key sent to control 1001 with R selected; the slider posts its message 2025 to the main
// window, which makes one full refresh: the component texts that changed, the value list, the
// test area, the active button and the repaint. The comparator's step is one message that
// sets fourteen edit texts, refills a list box of eight lines and paints them, as Tintara
// paints within its step. After each step the driver
// reads the first edit until it shows the step's value (one read for the comparator, whose
// step has run when the send returns; Tintara's refresh comes with the posted message), so
// every step is finished before the next: posted steps would pile up, and a refresh would then
// cover many of them at once. Both subjects get two sent messages a step (Tintara a third read
// now and then, when the read comes before the posted message: twice in 1,020 steps as
// measured).
//
// Both programs run side by side for the whole run, their windows apart on the screen, and the
// steps alternate between them one by one: the machine is shared, and a burst of other work
// then falls on both alike instead of on whichever ran at that moment.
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

constexpr int kStepsPerLeg = 200;  // timed: up, down, up, down, up, 1,000 steps
constexpr int kStartValue = 51;    // R of the first get-colour button by default
constexpr int kWarmUpSteps = 10;
constexpr DWORD kWindowTimeoutMs = 30000;
constexpr UINT kStepTimeoutMs = 10000;
constexpr UINT kShowValue = WM_APP + 1;  // the comparator's message: wParam is the value
constexpr int kComparatorFirstEditId = 100;
constexpr tintara::bench::Figure kFigure = {
    "main-window refresh, one slider step",
    "bare dialog: 14 texts, 8 list lines, painted in the step",
    tintara::bench::ComparatorKind::kFloor, "ms", "ratio<=1"};

// One subject: how to make one step and where to read the value back.
struct Subject {
  std::wstring exe;
  std::wstring title;
  std::string seedIni;  // written as <base>.ini into the working directory
  bool slider;          // Tintara: arrow keys to the slider; else kShowValue to the dialog
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

class Session {
 public:
  Session(const Subject& subject, int run)
      : subject_(subject), dir_(timing::MakeWorkDirectory(L"tintara-slider", run)) {
    timing::SeedSettings(dir_, subject.exe, subject.seedIni);
    std::wstring command = L"\"" + subject.exe + L"\"";
    STARTUPINFOW startup = {sizeof startup};
    if (!CreateProcessW(subject.exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dir_.c_str(), &startup, &process_)) {
      return;
    }
    const DWORD start = GetTickCount();
    while (!window_ && GetTickCount() - start < kWindowTimeoutMs) {
      window_ = timing::FindVisibleWindow(process_.dwProcessId, subject.title);
      if (!window_) Sleep(10);
    }
    value_ = kStartValue;
  }

  ~Session() {
    timing::EndProcess(process_);
    timing::RemoveTree(dir_);
  }

  bool Ready() const { return window_ != nullptr; }
  const std::wstring& Exe() const { return subject_.exe; }

  // One step up (direction 1) or down (-1); its milliseconds, negative when the subject
  // stopped answering.
  double Step(int direction) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    value_ += direction;
    bool sent = false;
    if (subject_.slider) {
      // The slider's minimum is at the top: Up raises the component.
      const WPARAM key = direction > 0 ? VK_UP : VK_DOWN;
      const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
      sent = Send(GetDlgItem(window_, IDC_COMPONENT_SLIDER), WM_KEYDOWN, key,
                  1 | (static_cast<LPARAM>(scan) << 16));
    } else {
      sent = Send(window_, kShowValue, static_cast<WPARAM>(value_), 0);
    }
    if (!sent || !WaitUntilShown()) return -1;
    QueryPerformanceCounter(&end);
    return Milliseconds(start, end);
  }

  // Reads the first edit until it shows the value the steps lead to; false after
  // kStepTimeoutMs or when the subject stops answering.
  bool WaitUntilShown() const {
    const HWND edit = GetDlgItem(window_, subject_.slider ? IDC_EDIT_RED : kComparatorFirstEditId);
    const std::wstring expected = std::to_wstring(value_);
    const DWORD start = GetTickCount();
    do {
      wchar_t text[32] = {};
      // WM_GETTEXT itself: GetWindowText does not ask a control of another process.
      if (!Send(edit, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text))) return false;
      if (expected == text) return true;
    } while (GetTickCount() - start < kStepTimeoutMs);
    return false;
  }

 private:
  static bool Send(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wp, lp, SMTO_NORMAL, kStepTimeoutMs, &result) != 0;
  }

  const Subject& subject_;
  std::wstring dir_;
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
  int value_ = 0;
};

struct RunTimes {
  double bare = 0;     // milliseconds for the steps of the bare dialog
  double tintara = 0;  // and of Tintara
};

// Both subjects' times for the same 1,000 steps, taken in turns; nullopt when one did not
// do them.
std::optional<RunTimes> TimeRun(const Subject& bare, const Subject& tintara, int run) {
  Session sessions[] = {{bare, 2 * run}, {tintara, 2 * run + 1}};
  for (const Session& session : sessions) {
    if (!session.Ready()) {
      std::fprintf(stderr, "slider timing: no window of %ls\n", session.Exe().c_str());
      return std::nullopt;
    }
  }
  RunTimes times;
  double* totals[] = {&times.bare, &times.tintara};
  // A first few steps, so that fonts, brushes and code are loaded before the clock runs.
  const int legs[] = {kWarmUpSteps, -kWarmUpSteps, kStepsPerLeg, -kStepsPerLeg,
                      kStepsPerLeg, -kStepsPerLeg, kStepsPerLeg};
  for (size_t leg = 0; leg < std::size(legs); ++leg) {
    const int direction = legs[leg] > 0 ? 1 : -1;
    for (int step = 0; step != legs[leg]; step += direction) {
      for (size_t s = 0; s < std::size(sessions); ++s) {
        const double ms = sessions[s].Step(direction);
        if (ms < 0) {
          std::fprintf(stderr, "slider timing: %ls stopped answering\n", sessions[s].Exe().c_str());
          return std::nullopt;
        }
        if (leg >= 2) *totals[s] += ms;
      }
    }
  }
  return times;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
  const std::wstring dir = timing::ProgramDirectory();
  // "Vexamor！ - Huemira", the main window's title.
  const Subject tintara = {
      dir + L"\\..\\Tintara.exe", L"Vexamor\xFF01 - Huemira",
      // At the top left, apart from the comparator in the middle of the screen.
      "[Setting]\r\nIsFirstRun=0\r\nConfirmBeforeExit=0\r\nAutoBackupData=0\r\n"
      "[Other]\r\nWindowLeft=0\r\nWindowTop=0\r\n",
      true};
  const Subject bare = {dir + L"\\refresh_dialog.exe", L"Refresh dialog", "", false};

  const int steps = 5 * kStepsPerLeg;
  std::vector<double> ours, theirs, ratios;
  for (int run = 0; run < runs; ++run) {
    const std::optional<RunTimes> times = TimeRun(bare, tintara, run);
    if (!times) {
      std::printf("slider timing: run %d did not finish\n", run + 1);
      return 1;
    }
    std::printf("run %d: Tintara %.1f ms, bare dialog %.1f ms, ratio %.2f\n", run + 1,
                times->tintara, times->bare, times->tintara / times->bare);
    tintara::bench::PrintFigure(kFigure, times->tintara / steps, times->bare / steps);
    theirs.push_back(times->bare);
    ours.push_back(times->tintara);
    ratios.push_back(times->tintara / times->bare);
  }
  const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf(
      "%d slider steps, median of %d runs: Tintara %.1f ms (%.3f ms a step), bare "
      "dialog %.1f ms (%.3f ms a step); ratio of the medians %.2f, median ratio %.2f, "
      "range %.2f-%.2f (goal at most 1.00)\n",
      steps, runs, timing::Median(ours), timing::Median(ours) / steps, timing::Median(theirs),
      timing::Median(theirs) / steps, timing::Median(ours) / timing::Median(theirs),
      timing::Median(ratios), *lowest, *highest);
  return 0;
}
