#include "driver/wait.h"

namespace tintara::ui {

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  return WaitForValue([&] { return condition(); }, timeout);
}

}  // namespace tintara::ui
