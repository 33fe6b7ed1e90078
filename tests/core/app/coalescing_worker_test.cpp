// The worker the palette renders and writes its edits with. Run natively under ASan and, in a
// tree of its own (scripts/test), under ThreadSanitizer: every case has two threads touching
// the same state.
#include "core/app/coalescing_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tintara {
namespace {

using Jobs = CoalescingWorker::Jobs;
constexpr auto kPatience = std::chrono::seconds(20);

// What the passes saw, and a gate that holds a pass until the test opens it.
class Recorder {
 public:
  void Pass(Jobs jobs) {
    std::unique_lock<std::mutex> guard(lock_);
    passes_.push_back(jobs);
    changed_.notify_all();
    changed_.wait(guard, [&] { return open_; });
  }
  void Open() {
    const std::lock_guard<std::mutex> guard(lock_);
    open_ = true;
    changed_.notify_all();
  }
  // Waits (bounded) until `count` passes have begun.
  bool WaitForPasses(size_t count) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, kPatience, [&] { return passes_.size() >= count; });
  }
  std::vector<Jobs> Passes() {
    const std::lock_guard<std::mutex> guard(lock_);
    return passes_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Jobs> passes_;
  bool open_ = false;
};

TEST(CoalescingWorker, AsksDuringAPassAreMergedIntoTheNextOne) {
  Recorder recorder;
  CoalescingWorker worker;
  ASSERT_TRUE(worker.Start([&](Jobs jobs) { recorder.Pass(jobs); }));
  worker.Ask(0);  // no job: no pass
  worker.Ask(4);
  ASSERT_TRUE(recorder.WaitForPasses(1));
  // The first pass is held: these three wait for it and come as one.
  worker.Ask(1);
  worker.Ask(2);
  worker.Ask(1);
  recorder.Open();
  ASSERT_TRUE(recorder.WaitForPasses(2));
  worker.Stop();
  EXPECT_EQ(recorder.Passes(), (std::vector<Jobs>{4, 3}));
}

TEST(CoalescingWorker, ThePassAfterTheLastAskSeesWhatWasWrittenBeforeIt) {
  // The asking thread writes a value, then asks; the pass reads it. However the asks fall
  // between the passes, a pass begins after the last ask and reads the last value.
  constexpr int kRounds = 20000;
  std::mutex value_lock;
  int value = -1;
  std::atomic<int> seen{-1};
  CoalescingWorker worker;
  ASSERT_TRUE(worker.Start([&](Jobs) {
    const std::lock_guard<std::mutex> guard(value_lock);
    seen = value;
  }));
  for (int i = 0; i < kRounds; ++i) {
    {
      const std::lock_guard<std::mutex> guard(value_lock);
      value = i;
    }
    worker.Ask(1);
  }
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (seen != kRounds - 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  worker.Stop();
  EXPECT_EQ(seen, kRounds - 1);
}

TEST(CoalescingWorker, StopWaitsForThePassUnderWayAndDropsWhatWasNotBegun) {
  Recorder recorder;
  CoalescingWorker worker;
  ASSERT_TRUE(worker.Start([&](Jobs jobs) { recorder.Pass(jobs); }));
  worker.Ask(1);
  ASSERT_TRUE(recorder.WaitForPasses(1));
  worker.Ask(2);  // waits for the held pass
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    worker.Stop();
    stopped = true;
  });
  // Stop cannot return while the pass is held.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(stopped);
  recorder.Open();
  stopper.join();
  EXPECT_TRUE(stopped);
  // Either the stop came before the held pass ended (job 2 dropped) or after (it ran); never
  // more, and nothing once stopped.
  worker.Ask(8);
  const std::vector<Jobs> passes = recorder.Passes();
  ASSERT_GE(passes.size(), 1u);
  ASSERT_LE(passes.size(), 2u);
  EXPECT_EQ(passes[0], 1u);
  if (passes.size() == 2) {
    EXPECT_EQ(passes[1], 2u);
  }
}

TEST(CoalescingWorker, AStoppedWorkerStartsAgainAndAnUnstartedOneStopsQuietly) {
  CoalescingWorker never_started;
  never_started.Ask(1);
  never_started.Stop();

  std::atomic<int> passes{0};
  CoalescingWorker worker;
  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(worker.Start([&](Jobs) { ++passes; }));
    worker.Ask(1);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (passes < round && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    EXPECT_EQ(passes, round);
    worker.Stop();
  }
  // The destructor stops a running worker too.
  CoalescingWorker running;
  ASSERT_TRUE(running.Start([&](Jobs) { ++passes; }));
  running.Ask(1);
}

}  // namespace
}  // namespace tintara
