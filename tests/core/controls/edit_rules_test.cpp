#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/controls/edit_text.h"
#include "core/controls/integer_edit_rules.h"
#include "core/controls/percentage_edit_rules.h"

namespace tintara {
namespace {

// Types each character the way the edit window does: asks, appends (backspace removes the
// last character), then reports the new text. Returns how many 1124/1125 posts were due.
template <typename Rules>
int Type(Rules& rules, std::string& text, std::string_view keys) {
  int posts = 0;
  for (char key : keys) {
    if (!rules.Accepts(text, false, key)) continue;
    if (key == kBackspaceChar) {
      if (!text.empty()) text.pop_back();
    } else {
      text += key;
    }
    if (rules.TextTyped(text)) ++posts;
  }
  return posts;
}

IntegerEditRules RangeRules(int minimum, int maximum) {
  IntegerEditRules rules;
  rules.SetRange(minimum, maximum);
  return rules;
}

TEST(IntegerEditRules, OverlongValueIsTypedThenCorrectedWithTheRangeMessage) {
  IntegerEditRules red = RangeRules(0, 255);
  std::string text;
  EXPECT_EQ(Type(red, text, "300"), 3);
  EXPECT_EQ(text, "300");
  EXPECT_EQ(red.Value(), 300);

  auto correction = red.FocusLost(text);
  ASSERT_TRUE(correction.has_value());
  EXPECT_EQ(correction->text, "255");
  EXPECT_EQ(correction->message, "取值范围是（0~255），已经使用接近的值代替");
  EXPECT_EQ(red.Value(), 255);
}

TEST(IntegerEditRules, ValueAboveTheMaximumHoldsBackFurtherDigitsButNotBackspace) {
  IntegerEditRules red = RangeRules(0, 255);
  std::string text;
  Type(red, text, "3001");
  EXPECT_EQ(text, "300");
  Type(red, text, "\b\b5");
  EXPECT_EQ(text, "35");
  EXPECT_EQ(red.Value(), 35);
}

struct AcceptCase {
  int minimum;
  int maximum;
  std::string typedBefore;  // typed first, so the value is what the edit last read
  std::string text;
  bool selection;
  char key;
  bool accepted;
};

TEST(IntegerEditRules, AcceptsOnlyWhatTheRulesLetThrough) {
  const AcceptCase cases[] = {
      {0, 255, "", "", false, '-', false},  // no minus without a negative minimum
      {-128, 127, "", "", false, '-', true},
      {0, 255, "", "", false, 'x', false},
      {0, 255, "", "", false, ' ', false},
      {0, 255, "", "12", false, '7', true},
      {0, 255, "255", "255", false, '5', true},     // as long as "255": one more still fits
      {0, 255, "2555", "2555", false, '1', false},  // longer than both bounds
      {0, 255, "2555", "2555", true, '1', true},    // typing replaces the selection
      {0, 255, "2555", "2555", false, '\b', true},
      {0, 255, "300", "300", false, '1', false},      // value above the maximum
      {-128, 127, "200", "200", false, '-', true},    // minus is let through regardless
      {-128, 127, "-128", "-128", false, '5', true},  // "-128" is four long
      {-128, 127, "-1285", "-1285", false, '5', false},
  };
  for (const AcceptCase& c : cases) {
    IntegerEditRules rules = RangeRules(c.minimum, c.maximum);
    rules.TextTyped(c.typedBefore);
    EXPECT_EQ(rules.Accepts(c.text, c.selection, c.key), c.accepted)
        << c.minimum << ".." << c.maximum << " text '" << c.text << "' key '" << c.key << "'";
  }
}

TEST(IntegerEditRules, LoneMinusIsNoValueWhileTypingAndTheMaximumOnFocusLoss) {
  IntegerEditRules a = RangeRules(-128, 127);
  std::string text;
  EXPECT_EQ(Type(a, text, "-"), 0);
  EXPECT_EQ(text, "-");
  EXPECT_EQ(a.Value(), 0);
  auto correction = a.FocusLost(text);
  ASSERT_TRUE(correction.has_value());
  EXPECT_EQ(correction->text, "127");
  EXPECT_EQ(correction->message, "取值范围是（-128~127），已经使用接近的值代替");
  EXPECT_EQ(Type(a, text = "", "-5"), 1);
  EXPECT_EQ(a.Value(), -5);
}

TEST(IntegerEditRules, FocusLossCorrectsOnlyValuesOutsideTheRange) {
  struct Case {
    int minimum, maximum;
    std::string text;
    std::optional<std::string> corrected;
    int value;
  };
  const Case cases[] = {
      {0, 255, "17", std::nullopt, 17},    {0, 255, "", std::nullopt, 0},
      {0, 255, "255", std::nullopt, 255},  {0, 255, "256", "255", 255},
      {-128, 127, "-200", "-128", -128},   {-128, 127, "-128", std::nullopt, -128},
      {0, 359, "99999999999", "359", 359}, {0, 100, "1x", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    IntegerEditRules rules = RangeRules(c.minimum, c.maximum);
    auto correction = rules.FocusLost(c.text);
    EXPECT_EQ(correction.has_value(), c.corrected.has_value()) << c.text;
    if (correction && c.corrected) {
      EXPECT_EQ(correction->text, *c.corrected) << c.text;
    }
    EXPECT_EQ(rules.Value(), c.value) << c.text;
  }
}

TEST(EditText, TextToIntegerReadsLikeAtoi) {
  const std::pair<std::string, int> cases[] = {
      {"42", 42},
      {" \t42abc", 42},
      {"-7", -7},
      {"+5", 5},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"2-5", 2},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToInteger(text), value) << text;
}

TEST(EditText, TextToDecimalReadsTheLeadingNumber) {
  const std::pair<std::string, double> cases[] = {
      {"50", 50.0}, {" 12.5x", 12.5}, {"+3", 3.0},  {"-4", -4.0}, {"", 0.0},
      {"x1", 0.0},  {"1e5", 1.0},     {"nan", 0.0}, {"inf", 0.0},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(TextToDecimal(text), value) << text;
}

TEST(PercentageEditRules, AcceptsDigitsPercentAndBackspaceUpToFourCharacters) {
  struct Case {
    std::string text;
    bool selection;
    char key;
    bool accepted;
  };
  const Case cases[] = {
      {"", false, '5', true},    {"100", false, '%', true},   {"100%", false, '1', false},
      {"100%", true, '1', true}, {"100%", false, '\b', true}, {"", false, '-', false},
      {"5", false, '.', false},  {"5", false, 'a', false},
  };
  PercentageEditRules rules;
  for (const Case& c : cases) {
    EXPECT_EQ(rules.Accepts(c.text, c.selection, c.key), c.accepted)
        << "'" << c.text << "' + '" << c.key << "'";
  }
}

TEST(PercentageEditRules, TypedPercentIsCutAt100AndFocusLossRewritesTheText) {
  struct Case {
    std::string text;
    double typedValue;
    std::string shown;
  };
  const Case cases[] = {
      {"50", 0.5, "50%"},    {"50%", 0.5, "50%"}, {"5%0", 0.5, "50%"}, {"150", 1.0, "100%"},
      {"999%", 1.0, "100%"}, {"", 0.0, "0%"},     {"7", 0.07, "7%"},   {"-5", 0.0, "0%"},
  };
  for (const Case& c : cases) {
    PercentageEditRules rules;
    EXPECT_TRUE(rules.TextTyped(c.text));
    EXPECT_DOUBLE_EQ(rules.Value(), c.typedValue) << c.text;
    EXPECT_EQ(rules.FocusLost(c.text), c.shown);
    EXPECT_DOUBLE_EQ(rules.Value(), c.typedValue) << c.text;
  }
}

TEST(PercentageEditRules, LoneMinusIsNoValue) {
  PercentageEditRules rules;
  rules.TextTyped("40");
  EXPECT_FALSE(rules.TextTyped("-"));
  EXPECT_DOUBLE_EQ(rules.Value(), 0.4);
}

}  // namespace
}  // namespace tintara
