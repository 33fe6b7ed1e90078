// What the timing drivers share: a working directory of its own per run, seeded with a
// settings file, the subject's visible window found by its title, and the median of the runs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace timing {

inline std::wstring ProgramDirectory() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir = path;
  return dir.substr(0, dir.find_last_of(L'\\'));
}

// %TEMP%\<prefix>-<pid>-<run>, created.
inline std::wstring MakeWorkDirectory(const std::wstring& prefix, int run) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  std::wstring dir = std::wstring(temp) + prefix + L"-" + std::to_wstring(GetCurrentProcessId()) +
                     L"-" + std::to_wstring(run);
  CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

inline void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// Writes `ini` as <base name of exe>.ini into `dir`, where the program looks for its settings.
inline void SeedSettings(const std::wstring& dir, const std::wstring& exe, const std::string& ini) {
  if (ini.empty()) return;
  const std::wstring base = exe.substr(exe.find_last_of(L'\\') + 1);
  WriteBytes(dir + L"\\" + base.substr(0, base.find_last_of(L'.')) + L".ini", ini);
}

// Ends a subject that is still running and lets go of its handles.
inline void EndProcess(PROCESS_INFORMATION& process) {
  if (!process.hProcess) return;
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  process = {};
}

inline void RemoveTree(const std::wstring& dir) {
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

// The visible top-level window of the process with exactly this title, or nullptr.
inline HWND FindVisibleWindow(DWORD pid, const std::wstring& title) {
  struct Search {
    DWORD pid;
    const std::wstring* title;
    HWND found;
  } search = {pid, &title, nullptr};
  EnumWindows(
      [](HWND wnd, LPARAM param) -> BOOL {
        auto* data = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(wnd, &owner);
        if (owner != data->pid || !IsWindowVisible(wnd)) return TRUE;
        wchar_t text[256] = {};
        GetWindowTextW(wnd, text, 256);
        if (*data->title != text) return TRUE;
        data->found = wnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace timing
