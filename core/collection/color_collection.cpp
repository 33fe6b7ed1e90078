#include "core/collection/color_collection.h"

namespace tintara {

std::uint32_t ColorCollection::BucketOf(std::string_view name) {
  std::uint32_t hash = 0;
  for (const char c : name) {
    const auto signedByte = static_cast<std::int32_t>(static_cast<signed char>(c));
    hash = hash * 33u + static_cast<std::uint32_t>(signedByte);
  }
  return hash % kBucketCount;
}

ColorGroup& ColorCollection::Insert(std::string_view name) {
  const std::uint32_t bucket = BucketOf(name);
  Bucket& list = buckets_[bucket];
  list.emplace_front(std::string(name));
  index_.emplace(std::string(name), Entry{bucket, list.begin()});
  return list.front();
}

bool ColorCollection::CreateGroup(std::string_view name) {
  if (Contains(name)) return false;
  Insert(name);
  return true;
}

ColorGroup& ColorCollection::FindOrCreateGroup(std::string_view name) {
  if (ColorGroup* group = FindGroup(name)) return *group;
  return Insert(name);
}

const ColorGroup* ColorCollection::FindGroup(std::string_view name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? nullptr : &*found->second.group;
}

ColorGroup* ColorCollection::FindGroup(std::string_view name) {
  const auto found = index_.find(name);
  return found == index_.end() ? nullptr : &*found->second.group;
}

void ColorCollection::AppendColor(std::string_view name, ColorValue color) {
  if (ColorGroup* group = FindGroup(name)) group->Append(color);
}

bool ColorCollection::RemoveColorAt(std::string_view name, size_t position) {
  ColorGroup* group = FindGroup(name);
  return group && group->RemoveAt(position);
}

bool ColorCollection::RenameGroup(std::string_view oldName, std::string_view newName) {
  const auto found = index_.find(oldName);
  if (found == index_.end() || Contains(newName)) return false;
  const Entry old = found->second;
  index_.erase(found);
  const std::uint32_t bucket = BucketOf(newName);
  Bucket& list = buckets_[bucket];
  list.splice(list.begin(), buckets_[old.bucket], old.group);
  old.group->name_ = std::string(newName);
  index_.emplace(std::string(newName), Entry{bucket, old.group});
  return true;
}

bool ColorCollection::MergeGroupInto(std::string_view source, std::string_view target) {
  const ColorGroup* from = FindGroup(source);
  ColorGroup* to = FindGroup(target);
  if (!from || !to || from->Count() == 0) return false;
  to->Append(from->Colors());
  return true;
}

bool ColorCollection::RemoveGroup(std::string_view name) {
  const auto found = index_.find(name);
  if (found == index_.end()) return false;
  buckets_[found->second.bucket].erase(found->second.group);
  index_.erase(found);
  return true;
}

std::vector<std::string> ColorCollection::Names() const {
  std::vector<std::string> names;
  names.reserve(index_.size());
  ForEachGroup([&](const ColorGroup& group) { names.push_back(group.Name()); });
  return names;
}

std::string ColorCollection::OtherNames(std::string_view name) const {
  std::string joined;
  bool first = true;
  ForEachGroup([&](const ColorGroup& group) {
    if (group.Name() == name) return;
    if (!first) joined += kGroupNameSeparator;
    joined += group.Name();
    first = false;
  });
  return joined;
}

}  // namespace tintara
