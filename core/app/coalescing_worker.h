#pragma once
// A thread that does, one pass at a time, the jobs another thread asks for. Jobs are bits;
// asks that come while a pass runs are merged and done together in the next pass, so a burst
// of asks costs at most one pass more and none is lost. The asking thread never waits for a
// pass, except in Stop, for the one under way.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tintara {

class CoalescingWorker {
 public:
  using Jobs = unsigned;
  // One pass over the jobs asked for since the last one began (never 0).
  using Pass = std::function<void(Jobs)>;

  CoalescingWorker() = default;
  ~CoalescingWorker() { Stop(); }
  CoalescingWorker(const CoalescingWorker&) = delete;
  CoalescingWorker& operator=(const CoalescingWorker&) = delete;

  // Starts the thread; false when the system would not start it (then asks are dropped).
  // A worker that runs already is stopped first.
  bool Start(Pass pass);
  // Adds `jobs` to the next pass and wakes the thread; nothing for 0 or a stopped worker.
  void Ask(Jobs jobs);
  // Drops the jobs not yet begun, lets the pass under way end and joins the thread.
  void Stop();

 private:
  void Run();

  Pass pass_;
  std::mutex lock_;
  std::condition_variable wake_;
  Jobs pending_ = 0;       // under lock_
  bool stopping_ = false;  // under lock_
  std::thread thread_;
};

}  // namespace tintara
