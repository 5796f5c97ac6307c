#pragma once
#include <SDL2/SDL_render.h>

#include <string>

#include "engine/templates/FieldList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Text in its rectangle: aligned, wrapped between words to the rectangle's
// width, with <color=#rrggbb>..</color> and <b>..</b> marks when rich text is
// on. Sizes are canvas units; the text is drawn at the screen's own pixel
// size so it stays sharp. Labels take no presses unless asked to.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  std::string text;
  // A localisation term: when set, the label shows the current language's
  // text of it instead of `text`.
  std::string term;
  float fontSize = 40;
  // Shrinks the text, down to `minFontSize`, until it fits the rectangle
  // (a long name on a card, a long word in another language on a button).
  bool bestFit = false;
  float minFontSize = 20;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool richText = true;

  static void Fields(FieldList<Label>& f);

  void SetText(std::string value) {
    term.clear();
    resolvedTerm_.clear();
    text = std::move(value);
  }
  // Shows the current language's text of `value`.
  void SetTerm(std::string value);
  void OnEnable() override;

  // The text broken into lines at the given pixel size, for `pixelsPerUnit`
  // output pixels per canvas unit.
  TextLayout Lay(const TextMeasure& measure, float pixelsPerUnit) const;
  void Draw(UiPainter& painter, Color tint) override;
  void OnDestroy() override;

 private:
  struct Drawn {
    std::string text;
    Color color;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    int pixelSize = 0;
    int wrapPixels = 0;
  };
  // Lays the text out as `key` has it; the block's size is its pixels.
  void LayOut(UiPainter& painter, const Drawn& key);
  void Render(UiPainter& painter, const Drawn& key, SDL_Texture*& texture);
  // The laid-out text glyph by glyph over `block`, from the painter's glyph cache.
  void DrawGlyphs(UiPainter& painter, const UiRect& block, Color tint);
  void ResolveTerm();
  // The largest pixel size, from `pixels` down, at which the text fits
  // `boxPixels` (wrapped to its width when the label wraps).
  int FittedPixelSize(UiPainter& painter, int pixels, Vec2 boxPixels);
  struct Fit {
    std::string text;
    int pixels = 0;
    Vec2 box;
    int fitted = 0;
  };
  Fit fit_;
  std::string resolvedTerm_;
  void LayInto(const TextMeasure& measure, float pixelsPerUnit, std::vector<RichTextRun>& runs,
               TextLayout& layout) const;

  Drawn drawn_;
  // Kept from one change of text to the next, so laying it out again does
  // not allocate.
  std::vector<RichTextRun> runs_;
  TextLayout layout_;
  Vec2 texturePixels_;
  // A text that changes once shown (a timer, a count) is drawn from the
  // glyph cache from then on, so a new text renders no new surface.
  bool drawsGlyphs_ = false;
};

}  // namespace engine
