#pragma once
// The splash window (dialog 141): shown on a thread of its own while the program starts,
// closed by itself once the main window has raised the ready flag.

#include <atomic>

#include "win/platform/dialog_base.h"

namespace tintara {

class CSplashDlg : public CDialogBase {
 public:
  explicit CSplashDlg(const std::atomic<bool>& ready);

 private:
  static constexpr UINT_PTR kReadyPollTimer = 1000;
  static constexpr UINT kReadyPollMilliseconds = 500;

  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnTimer(UINT_PTR id);
  INT_PTR OnSetCursor();
  void Close(INT_PTR result);

  const std::atomic<bool>& ready_;
  bool waiting_ = false;  // the wait cursor is on
};

}  // namespace tintara
