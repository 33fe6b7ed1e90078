#include "win/app/single_instance.h"

namespace tintara {
namespace {

// One name for the whole session, whatever the working directory or the executable's name:
// the title that identifies a running copy is the same for all of them too.
constexpr wchar_t kMutexName[] = L"Local\\Tintara.SingleInstance";
// How long a copy that lost the race waits for the winner's main window. The winner may show
// start-up messages before it has one.
constexpr ULONGLONG kWindowWaitMilliseconds = 10000;
constexpr DWORD kPollMilliseconds = 100;

struct TitleSearch {
  const std::wstring& title;
  DWORD own_process;
  HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM lp) {
  auto& search = *reinterpret_cast<TitleSearch*>(lp);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search.own_process) return TRUE;
  const int length = GetWindowTextLengthW(window);
  if (length != static_cast<int>(search.title.size())) return TRUE;
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  if (text != search.title) return TRUE;
  search.found = window;
  return FALSE;
}

// A top-level window of another process whose title is exactly `title`.
HWND FindOtherTopLevelWindow(const std::wstring& title) {
  TitleSearch search{title, GetCurrentProcessId()};
  EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

CSingleInstance::~CSingleInstance() {
  if (owned_) ReleaseMutex(mutex_);
  if (mutex_) CloseHandle(mutex_);
}

bool CSingleInstance::TryTakeMutex(DWORD wait_milliseconds) {
  const DWORD result = WaitForSingleObject(mutex_, wait_milliseconds);
  owned_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
  return owned_;
}

bool CSingleInstance::FindRunningCopy(const std::wstring& title, HWND& window) {
  if (!mutex_) mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
  // Without a mutex the title alone decides, as it does against a copy that lets several run.
  const bool first = !mutex_ || owned_ || TryTakeMutex(0);
  window = FindOtherTopLevelWindow(title);
  if (window || first) return window != nullptr;
  // The mutex's holder is starting and has no window yet. If it ends meanwhile, the mutex
  // comes free and this copy runs after all.
  const ULONGLONG deadline = GetTickCount64() + kWindowWaitMilliseconds;
  while (GetTickCount64() < deadline) {
    if (TryTakeMutex(kPollMilliseconds)) {
      window = FindOtherTopLevelWindow(title);
      return window != nullptr;
    }
    window = FindOtherTopLevelWindow(title);
    if (window) return true;
  }
  return true;
}

void CSingleInstance::Raise(HWND window) {
  ShowWindow(window, SW_SHOWNORMAL);
  BringWindowToTop(window);
  SetForegroundWindow(window);
}

}  // namespace tintara
