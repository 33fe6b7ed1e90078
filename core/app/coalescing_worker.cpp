#include "core/app/coalescing_worker.h"

#include <system_error>
#include <utility>

namespace tintara {

bool CoalescingWorker::Start(Pass pass) {
  Stop();
  pass_ = std::move(pass);
  {
    const std::lock_guard<std::mutex> guard(lock_);
    pending_ = 0;
    stopping_ = false;
  }
  try {
    thread_ = std::thread(&CoalescingWorker::Run, this);
  } catch (const std::system_error&) {
    const std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
    return false;
  }
  return true;
}

void CoalescingWorker::Ask(Jobs jobs) {
  if (jobs == 0) return;
  {
    const std::lock_guard<std::mutex> guard(lock_);
    if (stopping_ || !thread_.joinable()) return;
    pending_ |= jobs;
  }
  wake_.notify_one();
}

void CoalescingWorker::Stop() {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
    pending_ = 0;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void CoalescingWorker::Run() {
  for (;;) {
    Jobs jobs = 0;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [&] { return stopping_ || pending_ != 0; });
      if (stopping_) return;
      // Taken whole: what is asked while the pass runs waits for the next one.
      jobs = std::exchange(pending_, 0);
    }
    pass_(jobs);
  }
}

}  // namespace tintara
