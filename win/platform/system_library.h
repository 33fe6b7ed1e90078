#pragma once
// The system libraries the program needs only at times (shell32 for the open verb and the
// notification area, ole32 and oleaut32 for decoding pictures) are bound on first use: linked
// with the program, loading and starting them would be part of every start.

#include <windows.h>

namespace tintara {

// From the system folder only: the working directory is the user's, and a library of the same
// name there must never be loaded in its place.
inline HMODULE LoadSystemLibrary(const wchar_t* name) {
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The function `name` of `module`; nullptr when there is no module or no such function.
template <typename Function>
Function* FindFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The same from system library `library`, loaded if the process has not loaded it yet. It
// stays loaded until the process ends.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE loaded = GetModuleHandleW(library);
  return FindFunction<Function>(loaded ? loaded : LoadSystemLibrary(library), name);
}

}  // namespace tintara
