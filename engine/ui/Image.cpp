/*
 * Draws an image as a mesh built anew at each Draw: a quad, a partly filled shape or an ellipse,
 * in the image's colour times the tint. Draw looks up the sprite's texture and its part of the
 * atlas; without a sprite the texture stays null and the mesh is drawn flat.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/templates/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// An unknown name returns false and leaves out as it was.
bool TryParse(std::string_view name, Image::Type& out) {
  if (name == "Simple") out = Image::Type::Simple;
  else if (name == "Filled") out = Image::Type::Filled;
  else if (name == "Ellipse") out = Image::Type::Ellipse;
  else return false;
  return true;
}

void Image::Fields(FieldList<Image>& f) {
  f.Include<Graphic>().Field("sprite", &Image::sprite).Field("imageType", &Image::type);
  f.Field("fillMethod", &Image::fillMethod).Field("fillOrigin", &Image::fillOrigin);
  f.Field("fillAmount", &Image::fillAmount).Field("fillClockwise", &Image::fillClockwise);
}

namespace {
// Enough sides that the edge looks round on the biggest phone.
constexpr int kEllipseSides = 64;

void AddEllipse(UiMesh& mesh, const UiRect& rect, const UiRect& uv, Color color) {
  Vec2 points[kEllipseSides];
  const Vec2 centre = rect.center();
  for (int i = 0; i < kEllipseSides; ++i) {
    // Points run anticlockwise from the right-hand end: i = 16 is a quarter turn, the top.
    const float angle = 6.2831853f * static_cast<float>(i) / kEllipseSides;
    points[i] = {centre.x + std::cos(angle) * rect.width * 0.5f, centre.y + std::sin(angle) * rect.height * 0.5f};
  }
  mesh.AddFan(points, kEllipseSides, rect, uv, color);
}
}  // namespace

// Adds to the mesh without clearing it, and adds nothing when there is no rectangle.
void Image::BuildMesh(UiMesh& mesh, const UiRect& uv, Color tint) const {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  const Color c = Tinted(color, tint);
  if (type == Type::Filled)
    AddFilledImage(mesh, rect->canvasRect(), uv, c, {fillMethod, fillOrigin, fillAmount, fillClockwise});
  else if (type == Type::Ellipse)
    AddEllipse(mesh, rect->canvasRect(), uv, c);
  else
    mesh.AddQuad(rect->canvasRect(), uv, c);
}

void Image::Draw(UiPainter& painter, Color tint) {
  SDL_Texture* texture = nullptr;
  UiRect uv{0, 0, 1, 1};
  if (!sprite.empty()) painter.FindSprite(sprite, texture, uv);
  mesh_.Clear();
  BuildMesh(mesh_, uv, tint);
  painter.DrawMesh(mesh_, texture);
}

}  // namespace engine
