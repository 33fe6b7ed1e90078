#include "allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace tintara::testing {
namespace {

std::atomic<std::size_t> failing_size{std::numeric_limits<std::size_t>::max()};

}  // namespace

LargeAllocationsFail::LargeAllocationsFail(std::size_t bytes) { failing_size = bytes; }
LargeAllocationsFail::~LargeAllocationsFail() {
  failing_size = std::numeric_limits<std::size_t>::max();
}

}  // namespace tintara::testing

// On malloc and free, which the address sanitizer still watches. Every form that frees what
// these allocate is replaced with them; the array forms stay the library's own, pair by pair.
void* operator new(std::size_t size) {
  if (size >= tintara::testing::failing_size) throw std::bad_alloc();
  for (;;) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
