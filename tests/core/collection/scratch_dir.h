#pragma once
// A fresh directory per test for the files the stores read and write, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/app/file_system.h"

namespace tintara {

class ScratchDir {
 public:
  ScratchDir() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("stores_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string File(std::string_view name) const { return (path_ / name).string(); }

  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string path = File(name);
    EXPECT_TRUE(fs::WriteFileReplacing(path, bytes));
    return path;
  }

  std::string Read(std::string_view name) const {
    return fs::ReadFile(File(name)).value_or("<missing>");
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tintara
