#pragma once
// The integer component edits (R, G, B, H, L, a, b): digits and, for a negative minimum, a
// minus sign. The parent hears of every new value (message 1124, first parameter the edit); an
// out-of-range value is corrected with a message box when the edit loses the focus.

#include "core/controls/integer_edit_rules.h"
#include "win/controls/filtered_edit.h"

namespace tintara {

class CIntegerEdit : public CFilteredEdit {
 public:
  void SetRange(int minimum, int maximum) { rules_.SetRange(minimum, maximum); }
  int Minimum() const { return rules_.Minimum(); }
  int Maximum() const { return rules_.Maximum(); }
  // The last value read from what the user typed (a text set by the program is not read).
  int Value() const { return rules_.Value(); }

 protected:
  bool Accepts(std::string_view text, bool hasSelection, char typed) const override;
  bool TextChanged(std::string_view text) override;
  void FocusLost() override;
  UINT ChangeMessage() const override;

 private:
  IntegerEditRules rules_;
};

}  // namespace tintara
