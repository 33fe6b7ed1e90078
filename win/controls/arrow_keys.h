#pragma once
// The one place where the platform's arrow key codes become the core's arrow keys.

#include <windows.h>

#include <optional>

#include "core/controls/arrow_key.h"

namespace tintara {

// VK_LEFT, VK_UP, VK_RIGHT and VK_DOWN; nullopt for every other key.
std::optional<ArrowKey> ArrowKeyOf(WPARAM virtual_key);

}  // namespace tintara
