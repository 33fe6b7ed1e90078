#pragma once
// The groups' enumeration order worked out apart from the store: 64-bit arithmetic reduced
// modulo 2^32, bytes above 0x7F counted as negative, buckets walked upwards and the most
// recently inserted name first inside a bucket.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tintara::reference {

inline int Bucket(const std::string& name) {
  const std::int64_t modulus = std::int64_t{1} << 32;
  std::int64_t hash = 0;
  for (const unsigned char byte : name) {
    const std::int64_t value = byte >= 0x80 ? byte - 256 : byte;
    hash = ((hash * 33 + value) % modulus + modulus) % modulus;
  }
  return static_cast<int>(hash % 17);
}

inline std::vector<std::string> Order(const std::vector<std::string>& insertionOrder) {
  std::vector<std::string> order(insertionOrder.rbegin(), insertionOrder.rend());
  std::stable_sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
    return Bucket(a) < Bucket(b);
  });
  return order;
}

// The first `count` names "<prefix>0", "<prefix>1", ... that share the bucket of the first.
inline std::vector<std::string> SameBucketNames(const std::string& prefix, size_t count) {
  std::vector<std::string> names;
  for (int i = 0; names.size() < count; ++i) {
    const std::string name = prefix + std::to_string(i);
    if (Bucket(name) == Bucket(prefix + "0")) names.push_back(name);
  }
  return names;
}

}  // namespace tintara::reference
