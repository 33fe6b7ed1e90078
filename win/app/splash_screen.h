#pragma once
// The splash window's thread. It shares one flag with the main thread: raised by the main
// window when its set-up is done, polled by the splash window, which then closes.

#include <atomic>
#include <thread>

namespace tintara {

class CSplashScreen {
 public:
  CSplashScreen() = default;
  // Raises the flag, so the splash closes at its next poll, and waits for the thread.
  ~CSplashScreen();
  CSplashScreen(const CSplashScreen&) = delete;
  CSplashScreen& operator=(const CSplashScreen&) = delete;

  // Starts the thread, which shows the splash window modally. Without a thread the program
  // simply starts without a splash.
  void Start();
  void MarkReady() { ready_.store(true); }
  // Raises the flag and waits until the splash window is gone.
  void Finish();

 private:
  std::atomic<bool> ready_{false};
  std::thread thread_;
};

}  // namespace tintara
