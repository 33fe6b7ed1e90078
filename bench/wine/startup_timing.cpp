// Start-up time of Tintara.exe against a minimal dialog program, started the same way in the
// same run: from process creation until a visible top-level window with the expected title
// belongs to the new process. Runs alternate between the two so that both see the same load.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Subject {
  std::wstring exe;
  std::wstring title;
  std::string seedIni;  // written as <base>.ini into the working directory, so no first-run box
};

struct FindData {
  DWORD pid;
  const std::wstring* title;
  bool found;
};

BOOL CALLBACK FindVisible(HWND wnd, LPARAM param) {
  auto* data = reinterpret_cast<FindData*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (pid != data->pid || !IsWindowVisible(wnd)) return TRUE;
  wchar_t text[256] = {};
  GetWindowTextW(wnd, text, 256);
  if (*data->title == text) {
    data->found = true;
    return FALSE;
  }
  return TRUE;
}

std::wstring ProgramDirectory() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir = path;
  return dir.substr(0, dir.find_last_of(L'\\'));
}

std::wstring MakeWorkDirectory(int run) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  std::wstring dir = std::wstring(temp) + L"tintara-startup-" + std::to_wstring(GetCurrentProcessId()) +
                     L"-" + std::to_wstring(run);
  CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

void RemoveTree(const std::wstring& dir) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name != L"." && name != L"..") DeleteFileW((dir + L"\\" + name).c_str());
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  RemoveDirectoryW(dir.c_str());
}

// Milliseconds until the window shows, or a negative value when it never did.
double TimeOneStart(const Subject& subject, int run) {
  const std::wstring dir = MakeWorkDirectory(run);
  if (!subject.seedIni.empty()) {
    const std::wstring base = subject.exe.substr(subject.exe.find_last_of(L'\\') + 1);
    WriteBytes(dir + L"\\" + base.substr(0, base.find_last_of(L'.')) + L".ini", subject.seedIni);
  }
  std::wstring command = L"\"" + subject.exe + L"\"";
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  const auto start = std::chrono::steady_clock::now();
  if (!CreateProcessW(subject.exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      dir.c_str(), &startup, &process)) {
    RemoveTree(dir);
    return -1;
  }
  double elapsed = -1;
  const auto deadline = start + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    FindData data = {process.dwProcessId, &subject.title, false};
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&data));
    if (data.found) {
      elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  RemoveTree(dir);
  return elapsed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 7;
  const std::wstring dir = ProgramDirectory();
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
  const double ratio = Median(ours) / Median(theirs);
  std::printf("start-up to visible main window, median of %d runs: Tintara %.1f ms, minimal dialog %.1f ms, ratio %.2f (goal at most 1.50)\n",
              runs, Median(ours), Median(theirs), ratio);
  return 0;
}
