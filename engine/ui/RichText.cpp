/*
 * Splits marked-up text into runs of one style in a single pass. ParseRichText looks for '<' and
 * '>' pairs and hands plain stretches to RunBuilder::Append and possible tags to
 * RunBuilder::Apply, which keeps the open colours and the bold depth. What Apply refuses goes back
 * in as plain text.
 */
#include "engine/ui/RichText.h"

#include "engine/templates/FieldCodec.h"

namespace engine {
namespace {

// used_ counts the runs written in this parse; entries past it are left over from the previous one
// until Finish drops them.
class RunBuilder {
 public:
  // Writes over the runs already in `runs`, reusing their text buffers.
  RunBuilder(Color baseColor, bool baseBold, std::vector<RichTextRun>& runs)
      : baseColor_(baseColor), baseBold_(baseBold), runs_(runs) {}

  void Append(std::string_view text) {
    if (text.empty()) return;
    // Colour and bold are tracked apart, so their tags may close in either order.
    const Color color = colors_.empty() ? baseColor_ : colors_.back();
    const bool bold = baseBold_ || boldDepth_ > 0;
    // Neighbours of equal style are joined, so a refused '<' does not split the text around it.
    if (used_ > 0 && runs_[used_ - 1].color == color && runs_[used_ - 1].bold == bold) {
      runs_[used_ - 1].text.append(text);
      return;
    }
    if (used_ == runs_.size()) runs_.emplace_back();
    RichTextRun& run = runs_[used_++];
    run.text.assign(text);
    run.color = color;
    run.bold = bold;
  }

  // Applies `tag` (the text between '<' and '>'); false when it is not one.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth_;
      return true;
    }
    if (tag == "/b") {
      if (boldDepth_ == 0) return false;
      --boldDepth_;
      return true;
    }
    if (tag == "/color") {
      if (colors_.empty()) return false;
      colors_.pop_back();
      return true;
    }
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
      std::string_view value = tag.substr(kColor.size());
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      Color color;
      if (!detail::ReadHexColor(std::string(value), color)) return false;
      colors_.push_back(color);
      return true;
    }
    return false;
  }

  void Finish() { runs_.resize(used_); }

 private:
  Color baseColor_;
  bool baseBold_;
  std::vector<Color> colors_;
  int boldDepth_ = 0;
  std::vector<RichTextRun>& runs_;
  size_t used_ = 0;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold) {
  std::vector<RichTextRun> runs;
  ParseRichText(text, baseColor, baseBold, runs);
  return runs;
}

// `text` must not point into `runs`, whose buffers are overwritten while it is read.
void ParseRichText(std::string_view text, Color baseColor, bool baseBold, std::vector<RichTextRun>& runs) {
  RunBuilder builder(baseColor, baseBold, runs);
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('<', at);
    if (open == std::string_view::npos) {
      builder.Append(text.substr(at));
      break;
    }
    builder.Append(text.substr(at, open - at));
    const size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) {
      builder.Append(text.substr(open));
      break;
    }
    if (builder.Apply(text.substr(open + 1, close - open - 1))) {
      at = close + 1;
    } else {
      // Only the '<' becomes text and the search resumes right after it. In "1 < <b>2" the first
      // try, " <b", is refused, yet the real tag is still found.
      builder.Append(text.substr(open, 1));
      at = open + 1;
    }
  }
  builder.Finish();
}

}  // namespace engine
