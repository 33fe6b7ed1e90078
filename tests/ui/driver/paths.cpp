#include "driver/paths.h"

#include <windows.h>

#include "driver/files.h"

namespace tintara::ui {

std::wstring ExecutableDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return ParentDirectory(path);
    }
    path.resize(path.size() * 2);
  }
}

std::wstring BuildRoot() {
  return FullPath(JoinPath(ExecutableDirectory(), L"" TINTARA_UI_ROOT_FROM_TESTS));
}

std::wstring TintaraExePath() { return JoinPath(BuildRoot(), L"Tintara.exe"); }

std::wstring ScreenshotDirectory() {
  return JoinPath(JoinPath(BuildRoot(), L"screenshots"), L"cp" + std::to_wstring(GetACP()));
}

std::wstring SamplePath(std::wstring_view name) {
  return JoinPath(JoinPath(BuildRoot(), L"ui-data"), name);
}

std::wstring WorkRoot() { return JoinPath(ExecutableDirectory(), L"work"); }

std::wstring SmallDiskRoot() { return JoinPath(ExecutableDirectory(), L"small-disk"); }

std::wstring SmallDiskMarker() { return JoinPath(SmallDiskRoot(), L".small-disk"); }

}  // namespace tintara::ui
