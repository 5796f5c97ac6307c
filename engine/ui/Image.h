#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/templates/FieldList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// A sprite (or, without one, a flat colour) stretched over its rectangle.
// A filled image shows only `fillAmount` of itself: bars, timers, cooldowns.
class Image : public Graphic {
 public:
  // An ellipse is drawn smooth at any size, in flat colour: a stick's base,
  // a dot, a ring's fill.
  enum class Type : uint8_t { Simple, Filled, Ellipse };

  // A sprite of the atlas by name; empty draws flat colour.
  std::string sprite;
  // Authored as "imageType" ("type" names the component in a template).
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;

  static void Fields(FieldList<Image>& f);

  // The triangles drawn for a texture rectangle `uv`, in canvas units.
  void BuildMesh(UiMesh& mesh, const UiRect& uv, Color tint) const;
  void Draw(UiPainter& painter, Color tint) override;

 private:
  UiMesh mesh_;
};

bool TryParse(std::string_view name, Image::Type& out);

}  // namespace engine
