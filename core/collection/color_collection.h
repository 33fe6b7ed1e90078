#pragma once
// The process-wide store of named colour groups. Every list of groups the user sees (group
// list, group submenu, select-group list, collection file) follows one fixed enumeration order:
// 17 buckets by a hash of the name, walked 0 to 16, the newest name first inside a bucket.
// Users know their groups by that order, so it must not depend on how the table is stored.
// All operations are silent; the messages belong to the group operations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/collection/color_group.h"
#include "core/color/color_value.h"

namespace tintara {

inline constexpr std::string_view kDefaultGroupName = "默认颜色组";
inline constexpr std::string_view kNewGroupName = "新颜色组";
// Separates the names of the other-names string the select-group list is filled from.
inline constexpr char kGroupNameSeparator = ':';

class ColorCollection {
 public:
  static constexpr std::uint32_t kBucketCount = 17;
  // hash = hash * 33 + b over the bytes taken as signed chars, wrapping at 32 bits.
  static std::uint32_t BucketOf(std::string_view name);

  // False when the name exists already (the group is left as it is).
  bool CreateGroup(std::string_view name);
  // The group of that name, created as CreateGroup does when it is missing.
  ColorGroup& FindOrCreateGroup(std::string_view name);
  const ColorGroup* FindGroup(std::string_view name) const;
  // For changing the colours in place; the name stays the collection's to change.
  ColorGroup* FindGroup(std::string_view name);
  bool Contains(std::string_view name) const { return FindGroup(name) != nullptr; }
  size_t GroupCount() const { return index_.size(); }

  void AppendColor(std::string_view name, ColorValue color);
  // False when the group is missing or the position is not below its count.
  bool RemoveColorAt(std::string_view name, size_t position);
  // Re-inserts the group under the new name, so it moves in the order. False (no change) when
  // the old name is missing or the new one is taken (the old one included).
  bool RenameGroup(std::string_view oldName, std::string_view newName);
  // Appends the source's colours, in order, to the target; the source keeps them. False when
  // either is missing or the source is empty.
  bool MergeGroupInto(std::string_view source, std::string_view target);
  bool RemoveGroup(std::string_view name);

  std::vector<std::string> Names() const;
  // Every name but the given one, in order, joined by ':'; empty when there is no other group.
  std::string OtherNames(std::string_view name) const;

  template <typename Visitor>
  void ForEachGroup(Visitor&& visit) const {
    for (const Bucket& bucket : buckets_) {
      for (const ColorGroup& group : bucket) visit(group);
    }
  }

 private:
  // A bucket's list keeps its newest group at the front; list nodes never move, so the index
  // can point into them and a rename can splice a node without copying its colours.
  using Bucket = std::list<ColorGroup>;
  struct Entry {
    std::uint32_t bucket;
    Bucket::iterator group;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  // Inserts a new group at the front of its bucket.
  ColorGroup& Insert(std::string_view name);

  std::array<Bucket, kBucketCount> buckets_;
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> index_;
};

}  // namespace tintara
