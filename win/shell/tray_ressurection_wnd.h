#pragma once
// Hears the shell's "TaskbarCreated" broadcast, sent when the task bar is created anew (the
// shell restarted): every notification-area icon is gone then and must be added again.
// "Ressurection" is spelt so on purpose: the program has always named the window so; keep it.

#include <functional>

#include "win/platform/plain_window.h"

namespace tintara {

class CTrayRessurectionWnd : public CPlainWindow {
 public:
  explicit CTrayRessurectionWnd(std::function<void()> on_taskbar_created)
      : on_taskbar_created_(std::move(on_taskbar_created)) {}

  bool Create();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  std::function<void()> on_taskbar_created_;
  UINT taskbar_created_ = 0;  // the registered message's number, the same in every window
};

}  // namespace tintara
