/*
 * Tests the two steps that turn marked-up label text into placed runs. ParseRichText splits the
 * text into runs of one colour and weight, and TextLayout::Build breaks those runs into lines
 * using a TextMeasure. A measure with fixed character widths stands in for a real font, so every
 * expected width can be worked out by hand.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr Color kWhite = Color::White();
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGold{1, 0.8f, 0, 0.5f};

TEST(LabelRichText, SplitsMarkedTextIntoColouredAndBoldRuns) {
  struct Case {
    const char* text;
    std::vector<RichTextRun> runs;
  };
  // Marks nest: closing the inner colour brings back red for "d", still bold. An unclosed mark
  // holds to the end of the text, and an empty text gives no runs at all.
  const Case cases[] = {
      {"plain", {{"plain", kWhite, false}}},
      {"Deal <color=#ff0000>120</color> damage", {{"Deal ", kWhite, false}, {"120", kRed, false}, {" damage", kWhite, false}}},
      {"<b>Lv.</b> 5", {{"Lv.", kWhite, true}, {" 5", kWhite, false}}},
      {"<color=#ff0000>a<b>b<color=#ffcc0080>c</color>d</b></color>e",
       {{"a", kRed, false}, {"b", kRed, true}, {"c", kGold, true}, {"d", kRed, true}, {"e", kWhite, false}}},
      {"<color=\"#ff0000\">q</color>", {{"q", kRed, false}}},
      // Anything that is not one of the marks stays as it was written.
      {"1 < 2 <i>x</i> </b> <color=red>y", {{"1 < 2 <i>x</i> </b> <color=red>y", kWhite, false}}},
      {"<b>open", {{"open", kWhite, true}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<RichTextRun> runs = ParseRichText(c.text, kWhite);
    // The loop below indexes both lists by the same i, so a differing count must stop the test
    // here.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].bold, c.runs[i].bold);
      // Green alone tells the three colours apart (white 1, red 0, gold 0.8). The tolerance covers
      // two-digit hex: 80 is 128 / 255, about 0.502.
      EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 0.01);
      EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 0.01);
    }
  }
}

// Every character 10 wide, bold ones 12; lines 20 high.
class Monospace final : public TextMeasure {
 public:
  float Width(std::string_view text, bool bold) const override { return text.size() * (bold ? 12.0f : 10.0f); }
  float LineHeight() const override { return 20; }
};

TEST(LabelRichText, WrapsBetweenWordsWithinTheWidthKeepingEachRunsStyle) {
  const Monospace measure;
  const TextLayout layout =
      TextLayout::Build(ParseRichText("Gain <b>50%</b> more gold\nforever", kWhite), measure, 120);
  // "Gain 50% " is 50 + 36 + 10 = 96; "more" would pass 120.
  ASSERT_EQ(layout.lineCount(), 3);
  // The space before the break is not counted: 50 + 36 = 86, not 96.
  EXPECT_FLOAT_EQ(layout.lineWidths[0], 86);
  EXPECT_FLOAT_EQ(layout.lineWidths[1], 90);
  EXPECT_FLOAT_EQ(layout.height(), 60);
  ASSERT_GE(layout.runs.size(), 4u);
  EXPECT_EQ(layout.runs[0].text, "Gain ");
  EXPECT_EQ(layout.runs[1].text, "50%");
  EXPECT_TRUE(layout.runs[1].bold);
  EXPECT_FLOAT_EQ(layout.runs[1].x, 50);
  // Words of one style on the same line share a run, and x starts again from 0 on the new line.
  EXPECT_EQ(layout.runs[2].text, "more gold");
  EXPECT_EQ(layout.runs[2].line, 1);
  EXPECT_FLOAT_EQ(layout.runs[2].x, 0);
  EXPECT_EQ(layout.runs.back().text, "forever");
  EXPECT_EQ(layout.runs.back().line, 2);

  // A width of 0 means no limit: these 16 characters stay on one line.
  const TextLayout unwrapped = TextLayout::Build(ParseRichText("a long word list", kWhite), measure, 0);
  EXPECT_EQ(unwrapped.lineCount(), 1);
  const TextLayout tooLong = TextLayout::Build(ParseRichText("tiny enormousword", kWhite), measure, 60);
  ASSERT_EQ(tooLong.lineCount(), 2);
  EXPECT_FLOAT_EQ(tooLong.lineWidths[1], 120) << "a word wider than the label overflows its own line";
}

}  // namespace
}  // namespace engine
