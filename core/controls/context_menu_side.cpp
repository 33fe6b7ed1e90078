#include "core/controls/context_menu_side.h"

namespace tintara {

bool MenuOpensLeftOfPoint(int x, int clientWidth, MenuSideRule rule) {
  return static_cast<long long>(x) * rule.denominator >
         static_cast<long long>(clientWidth) * rule.numerator;
}

}  // namespace tintara
