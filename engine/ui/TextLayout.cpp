/*
 * Breaks styled runs into lines by feeding them one at a time through a LineFiller, which writes
 * straight into the caller's layout. Each run is cut into words, stretches of spaces and line
 * breaks, and a word that would pass the width first opens a new line. The last entry of
 * lineWidths doubles as the pen position on the current line. Runs left from an earlier build stay
 * as spare buffers until the filler is destroyed, which cuts them off.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Fills lines word by word; a word is a stretch without spaces or line breaks.
class LineFiller {
 public:
  // Writes over the runs already in `out`, reusing their text buffers.
  LineFiller(TextLayout& out, const TextMeasure& measure, float maxWidth)
      : out_(out), measure_(measure), maxWidth_(maxWidth) {
    out_.lineWidths.clear();
    out_.lineWidths.push_back(0);
  }
  ~LineFiller() { out_.runs.resize(used_); }

  void Add(const RichTextRun& run) {
    const std::string_view text = run.text;
    size_t at = 0;
    while (at < text.size()) {
      const char c = text[at];
      if (c == '\n') {
        NewLine();
        ++at;
        continue;
      }
      size_t end = at;
      if (c == ' ') {
        while (end < text.size() && text[end] == ' ') ++end;
        // Spaces at the start of a wrapped line are dropped.
        if (!(wrapped_ && lineWidth() == 0)) Place(run, text.substr(at, end - at));
      } else {
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
        const std::string_view word = text.substr(at, end - at);
        const float width = measure_.Width(word, run.bold);
        // At width 100, a line at 80 wraps a word of 30. An empty line takes a word of any width,
        // so an overlong one overflows without leaving a blank line before it.
        if (maxWidth_ > 0 && lineWidth() > 0 && lineWidth() + width > maxWidth_) {
          TrimTrailingSpaces();
          NewLine();
          // Set after NewLine, which clears it: spaces that follow a '\n' are kept.
          wrapped_ = true;
        }
        Place(run, word, width);
      }
      at = end;
    }
  }

 private:
  float& lineWidth() { return out_.lineWidths.back(); }
  int line() const { return static_cast<int>(out_.lineWidths.size()) - 1; }

  void NewLine() {
    out_.lineWidths.push_back(0);
    wrapped_ = false;
  }

  void Place(const RichTextRun& run, std::string_view piece) { Place(run, piece, measure_.Width(piece, run.bold)); }
  void Place(const RichTextRun& run, std::string_view piece, float width) {
    PlacedRun* last = used_ == 0 ? nullptr : &out_.runs[used_ - 1];
    // Pieces of one style on one line join the same run, which keeps the x of its first piece.
    if (last && last->line == line() && last->color == run.color && last->bold == run.bold) {
      last->text.append(piece);
    } else {
      if (used_ == out_.runs.size()) out_.runs.emplace_back();
      PlacedRun& placed = out_.runs[used_++];
      placed.text.assign(piece);
      placed.color = run.color;
      placed.bold = run.bold;
      placed.x = lineWidth();
      placed.line = line();
    }
    lineWidth() += width;
  }

  void TrimTrailingSpaces() {
    if (used_ == 0 || out_.runs[used_ - 1].line != line()) return;
    PlacedRun& last = out_.runs[used_ - 1];
    size_t keep = last.text.find_last_not_of(' ');
    keep = keep == std::string::npos ? 0 : keep + 1;
    if (keep == last.text.size()) return;
    last.text.resize(keep);
    // Measured again as one string, since the line's width still counts the spaces just cut.
    lineWidth() = last.x + measure_.Width(last.text, last.bold);
    // Gives an emptied run's slot back for the next Place to overwrite.
    if (last.text.empty()) --used_;
  }

  TextLayout& out_;
  const TextMeasure& measure_;
  float maxWidth_;
  bool wrapped_ = false;
  size_t used_ = 0;  // runs of `out_` written so far
};

}  // namespace

float TextLayout::width() const {
  float w = 0;
  for (float line : lineWidths) w = std::max(w, line);
  return w;
}

TextLayout TextLayout::Build(const std::vector<RichTextRun>& text, const TextMeasure& measure, float maxWidth) {
  TextLayout layout;
  Build(text, measure, maxWidth, layout);
  return layout;
}

void TextLayout::Build(const std::vector<RichTextRun>& text, const TextMeasure& measure, float maxWidth,
                       TextLayout& out) {
  out.lineHeight = measure.LineHeight();
  LineFiller filler(out, measure, maxWidth);
  for (const RichTextRun& run : text) filler.Add(run);
}

}  // namespace engine
