#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class GlyphCache;
struct GlyphStyle;

// A line of text in the world (damage and heal numbers), centred on its
// entity, `size` world units tall, turned and scaled with the entity, with an
// optional outline around the letters.
class TextRenderer : public Renderer {
 public:
  std::string text;
  float size = 0.4f;
  Color color = Color::White();
  // Outline thickness in world units; 0 draws none.
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

  void SetText(std::string_view value) { text.assign(value); }
  // The letters' alpha, which the outline takes too.
  float alpha() const { return color.a; }
  // Fades the letters and their outline together.
  void SetAlpha(float alpha);

  bool Prepare(const Camera::Projection& view, RenderSystem& system) override;
  void Emit(SpriteBatch& batch, RenderSystem& system) override;

  static void Fields(FieldList<TextRenderer>& f);

 private:
  GlyphStyle Style() const;

  int pixelSize_ = 0;
  int outlinePixels_ = 0;
  float widthPixels_ = 0;
  Vec2 lineStart_;       // screen position of the pen at the line's start, on its top
  Vec2 axisX_, axisY_;   // one font pixel along the text's right and down, on the screen
};

}  // namespace engine
