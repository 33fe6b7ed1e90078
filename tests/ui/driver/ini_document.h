#pragma once
// Reads back a settings file the program wrote: sections and key=value lines as GBK bytes, in
// file order. Only what a test needs to check a file; not a writer.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tintara::ui {

class IniDocument {
 public:
  static IniDocument Parse(std::string_view bytes);

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Key names of the section in file order; empty when there is no such section.
  std::vector<std::string> Keys(std::string_view section) const;
  std::vector<std::string> Sections() const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  const Section* Find(std::string_view section) const;

  std::vector<Section> sections_;
};

// True when `text` is a whole decimal integer, optionally negative.
bool IsInteger(std::string_view text);

}  // namespace tintara::ui
