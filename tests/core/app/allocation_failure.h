#pragma once
// Makes the allocations of this test program fail from a given size on, as they do in a process
// whose memory is used up: the program's global operator new is replaced for that.

#include <cstddef>

namespace tintara::testing {

// While it lives, every operator new of at least `bytes` throws std::bad_alloc.
class LargeAllocationsFail {
 public:
  explicit LargeAllocationsFail(std::size_t bytes);
  ~LargeAllocationsFail();
  LargeAllocationsFail(const LargeAllocationsFail&) = delete;
  LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};

}  // namespace tintara::testing
