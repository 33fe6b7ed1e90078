#pragma once
// Every text the program holds is GBK (code page 936). A scan for an ASCII delimiter must step
// over double-byte characters whole, because their trail byte can equal '@', '[', ']', '\\'
// or '|'.

#include <cstddef>
#include <string_view>

namespace tintara::gbk {

inline constexpr unsigned char kFirstLeadByte = 0x81;
inline constexpr unsigned char kLastLeadByte = 0xFE;
inline constexpr unsigned char kFirstTrailByte = 0x40;
inline constexpr unsigned char kLastTrailByte = 0xFE;

constexpr bool IsLeadByte(unsigned char c) { return c >= kFirstLeadByte && c <= kLastLeadByte; }

constexpr bool IsTrailByte(unsigned char c) { return c >= kFirstTrailByte && c <= kLastTrailByte; }

// Length of the character that starts at `pos`: 2 for a lead byte with a trail byte after it,
// else 1 (also for a lead byte cut off at the end of the text, so a scan always advances).
constexpr std::size_t CharLength(std::string_view text, std::size_t pos) {
  if (pos + 1 >= text.size() || !IsLeadByte(static_cast<unsigned char>(text[pos]))) return 1;
  return IsTrailByte(static_cast<unsigned char>(text[pos + 1])) ? 2 : 1;
}

}  // namespace tintara::gbk
