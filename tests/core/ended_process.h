#pragma once
// The id of a process that has ended, for the temporary files an interrupted save leaves: a
// child that exits at once, waited for.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include <gtest/gtest.h>

namespace tintara {

inline std::uint32_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  EXPECT_GT(child, 0) << "fork failed";
  ::waitpid(child, nullptr, 0);
  return static_cast<std::uint32_t>(child);
}

}  // namespace tintara
