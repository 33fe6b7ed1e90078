#include "driver/ini_document.h"

namespace tintara::ui {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument document;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    // Key names and section names are ASCII, and no GBK byte equals '=' or a line break, so a
    // plain search is safe here; values keep their bytes.
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      document.sections_.push_back({std::string(trimmed.substr(1, trimmed.size() - 2)), {}});
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || document.sections_.empty()) continue;
    document.sections_.back().entries.emplace_back(std::string(Trim(line.substr(0, equals))),
                                                   std::string(line.substr(equals + 1)));
  }
  return document;
}

const IniDocument::Section* IniDocument::Find(std::string_view section) const {
  for (const Section& candidate : sections_) {
    if (candidate.name == section) return &candidate;
  }
  return nullptr;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
  const Section* found = Find(section);
  if (found == nullptr) return std::nullopt;
  for (const auto& [name, value] : found->entries) {
    if (name == key) return value;
  }
  return std::nullopt;
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = Find(section)) {
    for (const auto& entry : found->entries) keys.push_back(entry.first);
  }
  return keys;
}

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.name);
  return names;
}

bool IsInteger(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace tintara::ui
