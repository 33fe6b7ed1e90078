#include "core/mainwnd/component_table.h"

#include <algorithm>

namespace tintara {

std::optional<int> ComponentOfControl(int controlId) {
  auto found = std::find_if(kComponents.begin(), kComponents.end(),
                            [controlId](const Component& c) { return c.controlId == controlId; });
  if (found == kComponents.end()) return std::nullopt;
  return found->index;
}

std::span<const Component> ComponentsOfModel(ColorModel model) {
  auto first = std::find_if(kComponents.begin(), kComponents.end(),
                            [model](const Component& c) { return c.model == model; });
  auto last = std::find_if(first, kComponents.end(),
                           [model](const Component& c) { return c.model != model; });
  return {first, last};
}

}  // namespace tintara
