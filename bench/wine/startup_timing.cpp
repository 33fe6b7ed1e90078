// Start-up time of Tintara.exe against two minimal dialog programs (minimal_dialog.cpp), started
// the same way in the same run: from process creation until a visible top-level window with the
// expected title belongs to the new process. Against the do-nothing dialog of Tintara's own
// template it shows what Tintara's own work adds to creating its window (the goal: at most a
// fifth); against the same window without its controls, all that Tintara does. Runs take the
// three in turn so that all see the same load.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "timing_session.h"

namespace {

struct Subject {
  std::wstring exe;
  std::wstring arguments;
  std::wstring title;
  std::string seedIni;  // written as <base>.ini into the working directory, so no first-run box
};

// Milliseconds until the window shows, or a negative value when it never did.
double TimeOneStart(const Subject& subject, int run) {
  const std::wstring dir = timing::MakeWorkDirectory(L"tintara-startup", run);
  timing::SeedSettings(dir, subject.exe, subject.seedIni);
  std::wstring command = L"\"" + subject.exe + L"\"";
  if (!subject.arguments.empty()) command += L" " + subject.arguments;
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  const auto start = std::chrono::steady_clock::now();
  if (!CreateProcessW(subject.exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      dir.c_str(), &startup, &process)) {
    timing::RemoveTree(dir);
    return -1;
  }
  double elapsed = -1;
  const auto deadline = start + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (timing::FindVisibleWindow(process.dwProcessId, subject.title)) {
      elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  timing::RemoveTree(dir);
  return elapsed;
}

struct Figures {
  double median;
  double lowest;
  double highest;
};

Figures Summarise(const std::vector<double>& values) {
  return {timing::Median(values), *std::min_element(values.begin(), values.end()),
          *std::max_element(values.begin(), values.end())};
}

// The ratio of the medians, and the range of the ratios run by run.
void PrintRatio(const char* comparator, const std::vector<double>& ours,
                const std::vector<double>& theirs, double goal) {
  std::vector<double> ratios;
  for (size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / theirs[i]);
  const Figures time = Summarise(theirs);
  const Figures ratio = Summarise(ratios);
  std::printf("  %s: %.1f ms (%.1f-%.1f); Tintara/it: median ratio %.2f, run by run %.2f-%.2f",
              comparator, time.median, time.lowest, time.highest,
              timing::Median(ours) / time.median, ratio.lowest, ratio.highest);
  if (goal > 0) std::printf(" (goal at most %.2f)", goal);
  std::printf("\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 7;
  const std::wstring dir = timing::ProgramDirectory();
  // "Vexamor！ - Huemira", the main window's title.
  const Subject tintara = {dir + L"\\..\\Tintara.exe", L"", L"Vexamor\xFF01 - Huemira",
                           "[Setting]\r\nIsFirstRun=0\r\nConfirmBeforeExit=0\r\nAutoBackupData=0\r\n"};
  const Subject template_dialog = {dir + L"\\minimal_dialog.exe", L"", L"Minimal dialog", ""};
  const Subject empty_dialog = {dir + L"\\minimal_dialog.exe", L"empty", L"Empty dialog", ""};
  const Subject* const subjects[] = {&template_dialog, &empty_dialog, &tintara};

  std::vector<double> times[3];
  int start = 0;
  for (int run = 0; run < runs; ++run) {
    for (int i = 0; i < 3; ++i) {
      const double elapsed = TimeOneStart(*subjects[i], start++);
      if (elapsed < 0) {
        std::printf("start-up timing: a window did not show (run %d, subject %d)\n", run, i);
        return 1;
      }
      times[i].push_back(elapsed);
    }
  }
  const Figures ours = Summarise(times[2]);
  std::printf("start-up to visible main window, %d runs: Tintara %.1f ms (%.1f-%.1f)\n", runs,
              ours.median, ours.lowest, ours.highest);
  PrintRatio("do-nothing dialog of the same template", times[2], times[0], 1.20);
  PrintRatio("empty dialog, same manifest and font", times[2], times[1], 0);
  return 0;
}
