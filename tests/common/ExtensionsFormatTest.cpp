/*
 * Checks the text that Extensions makes from numbers and minutes. The first test is a table whose
 * rows each hold a label, a call and the expected text, with the values chosen around the points
 * where the form changes. The second swaps the current number format to show that both separators
 * are taken from it, then puts the old one back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "common/Extensions.h"
#include "common/NumberFormat.h"

namespace swarmbreak {
namespace {

// Each row wraps its call in a function, so one table can mix int, int64_t and float arguments and
// still pick the right overload.
struct FormatCase {
  const char* what;
  std::function<std::string()> format;
  std::string expected;
};

TEST(ExtensionsFormat, ShortNumbersAndHours) {
  using E = Extensions;
  // The K and M rows show decimals only once the rest reaches a hundredth of the unit: 1009 is 1K,
  // 1010 is 1.01K, and 3000500 is 3M. Billions carry two decimals even when round, as in 5.00B.
  // Decimals are rounded, so 12345 gives 12.35K. Negative input stays ungrouped into units and is
  // written out in full.
  const FormatCase cases[] = {
      {"K 999", [] { return E::ToShortStringK(999); }, "999"},
      {"K 1005", [] { return E::ToShortStringK(1005); }, "1K"},
      {"K 1009", [] { return E::ToShortStringK(1009); }, "1K"},
      {"K 1010", [] { return E::ToShortStringK(1010); }, "1.01K"},
      {"K 1500", [] { return E::ToShortStringK(1500); }, "1.50K"},
      {"K 9000", [] { return E::ToShortStringK(9000); }, "9K"},
      {"K 2.5M", [] { return E::ToShortStringK(2500000); }, "2.50M"},
      {"K 3M+500", [] { return E::ToShortStringK(3000500); }, "3M"},
      {"K 1.01M", [] { return E::ToShortStringK(1010000); }, "1.01M"},
      {"K negative", [] { return E::ToShortStringK(-1234567); }, "-1,234,567"},
      {"K int max", [] { return E::ToShortStringK(std::numeric_limits<int>::max()); }, "2.15B"},
      {"K 64-bit", [] { return E::ToShortStringK(int64_t{5000000000}); }, "5.00B"},
      {"K 64-bit small", [] { return E::ToShortStringK(int64_t{12345}); }, "12.35K"},
      {"S 999999", [] { return E::ToShortString(999999); }, "999,999"},
      {"S 1000000", [] { return E::ToShortString(1000000); }, "1M"},
      {"S 1009999", [] { return E::ToShortString(1009999); }, "1M"},
      {"S 1010000", [] { return E::ToShortString(1010000); }, "1.01M"},
      {"S 1.5M", [] { return E::ToShortString(1500000); }, "1.50M"},
      {"S 2B", [] { return E::ToShortString(2000000000); }, "2.00B"},
      {"S 64-bit min", [] { return E::ToShortString(std::numeric_limits<int64_t>::min()); },
       "-9,223,372,036,854,775,808"},
      {"S float truncates", [] { return E::ToShortString(999999.9f); }, "999,999"},
      {"S float negative", [] { return E::ToShortString(-2500.7f); }, "-2,500"},
      {"S float 1.5M", [] { return E::ToShortString(1500000.0f); }, "1.50M"},
      {"hours 480", [] { return E::MinToHoursString(480); }, "8 hour(s) and 0 minute(s)"},
      {"hours 61", [] { return E::MinToHoursString(61); }, "1 hour(s) and 1 minute(s)"},
      {"hours 59", [] { return E::MinToHoursString(59); }, "0 hour(s) and 59 minute(s)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.format(), c.expected) << c.what;
}

TEST(ExtensionsFormat, SeparatorsFollowTheCurrentNumberFormat) {
  // Current() gives access to one shared format, so a copy is kept and written back. The checks
  // between are EXPECTs, which do not leave the test, so a mismatch cannot skip the restore.
  NumberFormat saved = NumberFormat::Current();
  // The first text separates groups of digits and the second marks the decimals: 999999 becomes
  // 999.999 and 1500 becomes 1,50K.
  NumberFormat::Current() = NumberFormat{".", ","};
  EXPECT_EQ(Extensions::ToShortString(999999), "999.999");
  EXPECT_EQ(Extensions::ToShortStringK(1500), "1,50K");
  EXPECT_EQ(Extensions::ToShortString(2000000000), "2,00B");
  NumberFormat::Current() = saved;
}

}  // namespace
}  // namespace swarmbreak
