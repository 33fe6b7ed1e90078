// Dragging in the palette against dragging the main window's component slider, in the same
// running Tintara and stepped the same way: every step is sent, so it has run when the call
// returns. A step of the palette's bar (mode H) moves the marker and hands the new hue to the
// palette, which leaves the new 256-level field picture and the thirteen texts to its workers;
// a step of the main window's slider makes the main window's full refresh on its own thread.
// If the palette's thread ever waited for a worker, its steps would carry the field's
// recompute and cost more than the slider's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/figure_line.h"
#include "timing_session.h"
#include "resources/resource.h"

namespace {

constexpr int kSteps = 1000;
constexpr int kWarmUpSteps = 20;
constexpr DWORD kWindowTimeoutMs = 30000;
constexpr UINT kStepTimeoutMs = 10000;
constexpr UINT kBarMoved = 2025;  // the bar's and the slider's message to their dialog
constexpr tintara::bench::Figure kFigure = {
    "palette bar drag step (median step)", "Tintara's main-window slider step",
    tintara::bench::ComparatorKind::kSameProgram, "ms", "ratio<=1"};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

bool Send(HWND window, UINT message, WPARAM wp = 0, LPARAM lp = 0) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, message, wp, lp, SMTO_NORMAL, kStepTimeoutMs, &result) != 0;
}

HWND WaitForWindow(DWORD pid, const std::wstring& title) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kWindowTimeoutMs) {
    if (HWND window = timing::FindVisibleWindow(pid, title)) return window;
    Sleep(10);
  }
  return nullptr;
}

// Each step's milliseconds, or nothing when the program stopped answering.
template <typename Step>
std::vector<double> TimeSteps(Step step) {
  std::vector<double> times;
  for (int i = 0; i < kWarmUpSteps; ++i) {
    if (!step(i)) return {};
  }
  for (int i = 0; i < kSteps; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    if (!step(i)) return {};
    QueryPerformanceCounter(&end);
    times.push_back(Milliseconds(start, end));
  }
  return times;
}

// The bar dragged up and down its strip, a pixel a step.
std::vector<double> DragBar(HWND palette) {
  const HWND bar = GetDlgItem(palette, IDC_PALETTE_BAR);
  RECT client{};
  GetClientRect(bar, &client);
  const int x = client.right / 2;
  const int span = std::max(2L, client.bottom - 4);
  const auto y = [span](int i) { return 2 + (i / span % 2 ? span - i % span : i % span); };
  if (!Send(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y(0)))) return {};
  std::vector<double> times = TimeSteps([&](int i) {
    return Send(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y(i + 1))) &&
           Send(palette, kBarMoved, reinterpret_cast<WPARAM>(bar));
  });
  Send(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, y(0)));
  return times;
}

// The main window's slider stepped up and down by the arrow keys with R selected.
std::vector<double> StepSlider(HWND main) {
  const HWND slider = GetDlgItem(main, IDC_COMPONENT_SLIDER);
  return TimeSteps([&](int i) {
    const WPARAM key = i / 200 % 2 ? VK_DOWN : VK_UP;
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    return Send(slider, WM_KEYDOWN, key, 1 | (static_cast<LPARAM>(scan) << 16)) &&
           Send(main, kBarMoved, reinterpret_cast<WPARAM>(slider));
  });
}

struct Figures {
  double median = 0;
  double worst = 0;
};

Figures Summary(const std::vector<double>& times) {
  return {timing::Median(times), *std::max_element(times.begin(), times.end())};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
  const std::wstring exe = timing::ProgramDirectory() + L"\\..\\Tintara.exe";
  std::vector<double> bar_medians, slider_medians, bar_worst, slider_worst;
  for (int run = 0; run < runs; ++run) {
    const std::wstring dir = timing::MakeWorkDirectory(L"tintara-palette", run);
    timing::SeedSettings(
        dir, exe, "[Setting]\r\nIsFirstRun=0\r\nConfirmBeforeExit=0\r\nAutoBackupData=0\r\n");
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dir.c_str(), &startup, &process)) {
      std::printf("palette timing: Tintara.exe did not start\n");
      return 1;
    }
    // "Vexamor！ - Huemira" and "调色器 - Huemira".
    const HWND main = WaitForWindow(process.dwProcessId, L"Vexamor\xFF01 - Huemira");
    HWND palette = nullptr;
    if (main && Send(main, WM_COMMAND, MAKEWPARAM(ID_PALETTE, 0))) {
      palette = WaitForWindow(process.dwProcessId, L"\x8C03\x8272\x5668 - Huemira");
    }
    std::vector<double> bar, slider;
    if (palette && Send(palette, WM_COMMAND, MAKEWPARAM(IDC_PALETTE_MODE_H, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(palette, IDC_PALETTE_MODE_H)))) {
      bar = DragBar(palette);
      slider = StepSlider(main);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    timing::RemoveTree(dir);
    if (bar.empty() || slider.empty()) {
      std::printf("palette timing: run %d did not finish\n", run);
      return 1;
    }
    const Figures b = Summary(bar);
    const Figures s = Summary(slider);
    std::printf(
        "run %d: palette bar step median %.3f ms (worst %.3f), main slider step median "
        "%.3f ms (worst %.3f)\n",
        run, b.median, b.worst, s.median, s.worst);
    tintara::bench::PrintFigure(kFigure, b.median, s.median);
    bar_medians.push_back(b.median);
    slider_medians.push_back(s.median);
    bar_worst.push_back(b.worst);
    slider_worst.push_back(s.worst);
  }
  const auto range = [](const std::vector<double>& v) {
    return std::to_string(*std::min_element(v.begin(), v.end())) + ".." +
           std::to_string(*std::max_element(v.begin(), v.end()));
  };
  std::printf(
      "%d steps a run, %d runs: palette bar step median %.3f ms (%s), main slider step "
      "median %.3f ms (%s), ratio %.2f (goal at most 1.00); worst steps: palette %s ms, "
      "slider %s ms\n",
      kSteps, runs, timing::Median(bar_medians), range(bar_medians).c_str(),
      timing::Median(slider_medians), range(slider_medians).c_str(),
      timing::Median(bar_medians) / timing::Median(slider_medians), range(bar_worst).c_str(),
      range(slider_worst).c_str());
  return 0;
}
