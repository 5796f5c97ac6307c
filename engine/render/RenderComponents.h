#pragma once
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldCodec.h"

namespace engine {

// Adds the drawing components to the template registry: "Camera",
// "SpriteRenderer", "LineRenderer", "TextRenderer", "ScreenFlash",
// "ParticleSystem", "SpriteFlipbook".
void RegisterRenderComponents();

class SpriteAtlas;
// The atlas whose manifest sprite names in templates are checked against
// (content checks run without a render system); null: the world's atlas.
void SetSpriteCatalogue(const SpriteAtlas* atlas);

// A sorting layer is authored by name ("Characters").
template <>
struct FieldCodec<SortingLayer> {
  static void Read(const Json& j, SortingLayer& out, BindContext& ctx);
};

// A sprite is authored by its manifest name. When an atlas is already known the
// name is checked against it; an unknown one still loads and draws the placeholder.
template <>
struct FieldCodec<SpriteName> {
  static void Read(const Json& j, SpriteName& out, BindContext& ctx);
};

}  // namespace engine
