#pragma once
// Where the driver finds the program and puts what it leaves behind: all inside the cross
// build tree, found from the test executable's own location.

#include <string>
#include <string_view>

namespace tintara::ui {

std::wstring ExecutableDirectory();
// The build tree root, which holds Tintara.exe and Help\.
std::wstring BuildRoot();
std::wstring TintaraExePath();
// Screenshots of one run, kept apart per ANSI code page so the runs under different locales
// do not overwrite each other.
std::wstring ScreenshotDirectory();
// A sample file of the tests (tests/ui/data, copied into the build tree as ui-data).
std::wstring SamplePath(std::wstring_view name);
// Parent of the per-test working directories.
std::wstring WorkRoot();
// Where the test run mounts a small file system for the tests of a full disk (see
// small_disk.sh); it holds the file SmallDiskMarker() only while one is mounted.
std::wstring SmallDiskRoot();
std::wstring SmallDiskMarker();

}  // namespace tintara::ui
