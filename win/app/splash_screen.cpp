#include "win/app/splash_screen.h"

#include <system_error>

#include "win/app/splash_dlg.h"

namespace tintara {

CSplashScreen::~CSplashScreen() { Finish(); }

void CSplashScreen::Finish() {
  MarkReady();
  if (thread_.joinable()) thread_.join();
}

void CSplashScreen::Start() {
  try {
    thread_ = std::thread([this] {
      CSplashDlg splash(ready_);
      splash.DoModal(nullptr);
    });
  } catch (const std::system_error&) {
    // No thread: the program starts without its splash.
  }
}

}  // namespace tintara
