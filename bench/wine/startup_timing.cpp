// Start-up time of Tintara.exe against two minimal dialog programs (minimal_dialog.cpp), started
// the same way in the same run, each figure from process creation (the loader included):
//
//   visible  until a visible top-level window with the expected title belongs to the process;
//   ready    until every window the program makes at its start exists and its main window
//            answers a message: the set-up has run to its end, so every command works;
//   whole    until the process has ended, when the driver closes the main window as soon as it
//            is ready: start, set-up, exit and the saves together.
//
// "Every window it makes" is learnt once per subject before the timed runs: the top-level
// windows of the process, hidden or not, once they have stayed the same for a while. Nothing in the program tells the driver; it only looks.
//
// Against the do-nothing dialog of Tintara's own template the ratio shows what Tintara's own
// work adds to creating its window; against the same window without its controls, all that
// Tintara does. Runs take the three in turn so that all see the same load.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "bench/figure_line.h"
#include "timing_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStartTimeout = std::chrono::seconds(30);
// The window count is taken as final once it has not changed for this long.
constexpr auto kSettledAfter = std::chrono::milliseconds(1500);
constexpr UINT kAnswerTimeoutMs = 10000;
// Between two counts of the windows, which take the server's time from the subject.
constexpr DWORD kPollMs = 2;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process's top-level windows, hidden ones too, by class and title. Each window the program
// makes at its start is one (owned windows are top-level; the controls come with their dialog,
// and counting them too would cost the server a call per window each time and slow the
// subject). Class and title tell them apart from the splash window, which goes.
using WindowSet = std::multiset<std::wstring>;

WindowSet WindowsOf(DWORD pid) {
  struct Search {
    DWORD pid;
    WindowSet windows;
  } search = {pid, {}};
  EnumWindows(
      [](HWND wnd, LPARAM param) -> BOOL {
        auto* data = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(wnd, &owner);
        if (owner != data->pid) return TRUE;
        wchar_t name[64] = {};
        wchar_t title[64] = {};
        GetClassNameW(wnd, name, 64);
        GetWindowTextW(wnd, title, 64);
        data->windows.insert(std::wstring(name) + L"|" + title);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

// Every window of `expected` is there (as many times as there).
bool HasAll(const WindowSet& windows, const WindowSet& expected) {
  for (auto it = expected.begin(); it != expected.end(); it = expected.upper_bound(*it)) {
    if (windows.count(*it) < expected.count(*it)) return false;
  }
  return true;
}

struct Subject {
  const char* name;
  std::wstring exe;
  std::wstring arguments;
  std::wstring title;
  std::string seedIni;  // written as <base>.ini into the working directory, so no first-run box
  WindowSet windows;    // the process's windows once its start is over (learnt)
};

// One start of a subject in a fresh working directory, ended when this goes.
class Start {
 public:
  Start(const Subject& subject, int run)
      : dir_(timing::MakeWorkDirectory(L"tintara-startup", run)) {
    timing::SeedSettings(dir_, subject.exe, subject.seedIni);
    std::wstring command = L"\"" + subject.exe + L"\"";
    if (!subject.arguments.empty()) command += L" " + subject.arguments;
    STARTUPINFOW startup = {sizeof startup};
    begin_ = Clock::now();
    if (!CreateProcessW(subject.exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dir_.c_str(), &startup, &process_)) {
      process_ = {};
    }
  }
  ~Start() {
    timing::EndProcess(process_);
    timing::RemoveTree(dir_);
  }
  Start(const Start&) = delete;
  Start& operator=(const Start&) = delete;

  Clock::time_point Begin() const { return begin_; }
  DWORD Pid() const { return process_.dwProcessId; }
  bool Running() const {
    return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
  }

  // The main window once visible, or nullptr when it never showed.
  HWND WaitForVisible(const std::wstring& title) const {
    while (Running() && Clock::now() - begin_ < kStartTimeout) {
      if (HWND found = timing::FindVisibleWindow(Pid(), title)) return found;
      Sleep(1);
    }
    return nullptr;
  }

  // Waits until the process has all of `windows` and `main` answers; false on a timeout.
  bool WaitForReady(HWND main, const WindowSet& windows) const {
    while (!HasAll(WindowsOf(Pid()), windows)) {
      if (!Running() || Clock::now() - begin_ > kStartTimeout) return false;
      Sleep(kPollMs);
    }
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &result) != 0;
  }

  // The windows once they have stayed the same for kSettledAfter.
  WindowSet SettledWindows() const {
    WindowSet windows = WindowsOf(Pid());
    Clock::time_point changed = Clock::now();
    while (Clock::now() - changed < kSettledAfter && Clock::now() - begin_ < kStartTimeout) {
      Sleep(5);
      WindowSet now = WindowsOf(Pid());
      if (now != windows) {
        windows = std::move(now);
        changed = Clock::now();
      }
    }
    return windows;
  }

  // Closes the main window as the system menu does and waits for the process to end.
  bool CloseAndWait(HWND main) const {
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    return WaitForSingleObject(process_.hProcess, 30000) == WAIT_OBJECT_0;
  }

 private:
  std::wstring dir_;
  PROCESS_INFORMATION process_ = {};
  Clock::time_point begin_;
};

struct Times {
  double visible;
  double ready;
  double whole;
};

std::optional<Times> TimeOneStart(const Subject& subject, int run) {
  Start start(subject, run);
  HWND main = start.WaitForVisible(subject.title);
  if (!main) return std::nullopt;
  Times times{};
  times.visible = MillisecondsSince(start.Begin());
  if (!start.WaitForReady(main, subject.windows)) return std::nullopt;
  times.ready = MillisecondsSince(start.Begin());
  if (!start.CloseAndWait(main)) return std::nullopt;
  times.whole = MillisecondsSince(start.Begin());
  return times;
}

// One start that is watched until its windows settle, to learn how many it makes.
bool LearnWindowCount(Subject& subject, int run) {
  Start start(subject, run);
  if (!start.WaitForVisible(subject.title)) return false;
  subject.windows = start.SettledWindows();
  return !subject.windows.empty();
}

// The summary table's rows, each against the do-nothing dialog of the same template.
constexpr tintara::bench::Figure kVisibleFigure = {
    "start-up to the main window visible", "do-nothing dialog of the same template",
    tintara::bench::ComparatorKind::kFloor, "ms", "ratio<=1.2"};
constexpr tintara::bench::Figure kReadyFigure = {
    "start-up to ready", "do-nothing dialog of the same template",
    tintara::bench::ComparatorKind::kFloor, "ms", "ratio<=1.5"};
constexpr tintara::bench::Figure kWholeFigure = {
    "start-up to the end, closed when ready (whole process)",
    "do-nothing dialog of the same template", tintara::bench::ComparatorKind::kFloor, "ms", "-"};

struct Figures {
  double median;
  double lowest;
  double highest;
};

Figures Summarise(const std::vector<double>& values) {
  return {timing::Median(values), *std::min_element(values.begin(), values.end()),
          *std::max_element(values.begin(), values.end())};
}

// Tintara's figure, then the ratio of the medians to each comparator and the range of the
// ratios run by run.
void Report(const char* what, const std::vector<double>& ours,
            const std::vector<const std::vector<double>*>& theirs,
            const std::vector<const Subject*>& comparators, double goal) {
  const Figures time = Summarise(ours);
  std::printf("start-up to %s: Tintara %.1f ms (%.1f-%.1f)\n", what, time.median, time.lowest,
              time.highest);
  for (size_t c = 0; c < theirs.size(); ++c) {
    const std::vector<double>& other = *theirs[c];
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / other[i]);
    const Figures their = Summarise(other);
    const Figures ratio = Summarise(ratios);
    const double median_ratio = time.median / their.median;
    std::printf("  %s: %.1f ms (%.1f-%.1f); Tintara/it: median ratio %.2f, run by run %.2f-%.2f",
                comparators[c]->name, their.median, their.lowest, their.highest, median_ratio,
                ratio.lowest, ratio.highest);
    if (c == 0 && goal > 0) {
      std::printf(" (goal at most %.2f: %s)", goal, median_ratio <= goal ? "met" : "missed");
    }
    std::printf("\n");
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 7;
  const std::wstring dir = timing::ProgramDirectory();
  // "Vexamor！ - Huemira", the main window's title.
  Subject tintara = {"Tintara", dir + L"\\..\\Tintara.exe", L"", L"Vexamor\xFF01 - Huemira",
                     "[Setting]\r\nIsFirstRun=0\r\nConfirmBeforeExit=0\r\nAutoBackupData=0\r\n"};
  Subject template_dialog = {"do-nothing dialog of the same template (a floor: no work of its own)",
                             dir + L"\\minimal_dialog.exe", L"", L"Minimal dialog", ""};
  Subject empty_dialog = {"empty dialog, same manifest and font (a floor: no controls)",
                          dir + L"\\minimal_dialog.exe", L"empty", L"Empty dialog", ""};
  Subject* const subjects[] = {&template_dialog, &empty_dialog, &tintara};

  int start = 0;
  for (Subject* subject : subjects) {
    if (!LearnWindowCount(*subject, start++)) {
      std::printf("start-up timing: %ls did not show its window\n", subject->exe.c_str());
      return 1;
    }
  }
  std::printf("windows once started: Tintara %zu, do-nothing dialog %zu, empty dialog %zu\n",
              tintara.windows.size(), template_dialog.windows.size(), empty_dialog.windows.size());

  std::vector<double> visible[3], ready[3], whole[3];
  for (int run = 0; run < runs; ++run) {
    for (int i = 0; i < 3; ++i) {
      const std::optional<Times> times = TimeOneStart(*subjects[i], start++);
      if (!times) {
        std::printf("start-up timing: run %d of %s did not finish\n", run, subjects[i]->name);
        return 1;
      }
      visible[i].push_back(times->visible);
      ready[i].push_back(times->ready);
      whole[i].push_back(times->whole);
    }
  }
  std::printf("%d runs, alternating\n", runs);
  const std::vector<const Subject*> comparators = {&template_dialog, &empty_dialog};
  Report("visible main window", visible[2], {&visible[0], &visible[1]}, comparators, 1.20);
  Report("ready (every window made, a message answered)", ready[2], {&ready[0], &ready[1]},
         comparators, 1.50);
  Report("the end of the process, closed when ready (whole process)", whole[2],
         {&whole[0], &whole[1]}, comparators, 0);
  for (int run = 0; run < runs; ++run) {
    tintara::bench::PrintFigure(kVisibleFigure, visible[2][run], visible[0][run]);
    tintara::bench::PrintFigure(kReadyFigure, ready[2][run], ready[0][run]);
    tintara::bench::PrintFigure(kWholeFigure, whole[2][run], whole[0][run]);
  }
  return 0;
}
