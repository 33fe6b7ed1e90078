#pragma once
// A message that names a file: the GBK text around the path, and the path as the system names
// it. The window joins them in its own characters, so a name GBK cannot hold is still shown
// exactly, and a text without a path is just the head.

#include <string>

#include "core/app/file_system.h"

namespace tintara {

struct PathMessage {
  std::string head;
  fs::Path path;
  std::string tail;

  bool empty() const { return head.empty() && path.empty() && tail.empty(); }
  bool operator==(const PathMessage&) const = default;
};

}  // namespace tintara
