// Start-up time of Tintara.exe against a minimal dialog program, started the same way in the
// same run: from process creation until a visible top-level window with the expected title
// belongs to the new process. Runs alternate between the two so that both see the same load.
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
  std::wstring title;
  std::string seedIni;  // written as <base>.ini into the working directory, so no first-run box
};

// Milliseconds until the window shows, or a negative value when it never did.
double TimeOneStart(const Subject& subject, int run) {
  const std::wstring dir = timing::MakeWorkDirectory(L"tintara-startup", run);
  timing::SeedSettings(dir, subject.exe, subject.seedIni);
  std::wstring command = L"\"" + subject.exe + L"\"";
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 7;
  const std::wstring dir = timing::ProgramDirectory();
  // "Vexamor！ - Huemira", the main window's title.
  const Subject tintara = {dir + L"\\..\\Tintara.exe", L"Vexamor\xFF01 - Huemira",
                           "[Setting]\r\nIsFirstRun=0\r\nConfirmBeforeExit=0\r\nAutoBackupData=0\r\n"};
  const Subject minimal = {dir + L"\\minimal_dialog.exe", L"Minimal dialog", ""};

  std::vector<double> ours, theirs;
  for (int run = 0; run < runs; ++run) {
    const double a = TimeOneStart(minimal, 2 * run);
    const double b = TimeOneStart(tintara, 2 * run + 1);
    if (a < 0 || b < 0) {
      std::printf("start-up timing: a window did not show (minimal %.1f ms, Tintara %.1f ms)\n", a, b);
      return 1;
    }
    theirs.push_back(a);
    ours.push_back(b);
  }
  const double ratio = timing::Median(ours) / timing::Median(theirs);
  std::printf("start-up to visible main window, median of %d runs: Tintara %.1f ms, minimal dialog %.1f ms, ratio %.2f (goal at most 1.50)\n",
              runs, timing::Median(ours), timing::Median(theirs), ratio);
  return 0;
}
