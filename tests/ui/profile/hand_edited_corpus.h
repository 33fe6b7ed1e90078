#pragma once
// A corpus of settings files as people edit them by hand, made afresh on every run from a fixed
// seed (the same files each time, none stored): spaces, tabs, quotes, letter case, duplicate
// keys and sections, comments, keys without '=', long values, signs, leading zeros, trailing
// text, numbers beyond the int range, LF, CR LF and lone CR line ends, UTF-16 of either byte
// order, and double-byte characters whose trail byte is '\\', '[' or ']'.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tintara::ui {

struct CorpusFile {
  std::string description;  // how it was made, for failure messages
  std::string bytes;
};

std::vector<CorpusFile> MakeHandEditedCorpus(std::size_t count, std::uint32_t seed);

// The sections and keys the corpus writes, as GBK names in their own spelling.
struct CorpusKey {
  const char* section;
  const char* key;
};
std::span<const CorpusKey> CorpusKeys();

}  // namespace tintara::ui
