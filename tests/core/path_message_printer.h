#pragma once
// Failure output for messages that name a file: the three parts apart, so a wrong path shows.

#include <ostream>

#include "core/app/path_message.h"

namespace tintara {

inline void PrintTo(const PathMessage& message, std::ostream* out) {
  *out << "{head \"" << message.head << "\", path \"" << message.path.string() << "\", tail \""
       << message.tail << "\"}";
}

}  // namespace tintara
