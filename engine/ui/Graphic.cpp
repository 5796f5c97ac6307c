/*
 * Names the two fields that Image and Label take in through Include.
 */
#include "engine/ui/Graphic.h"

#include "engine/templates/FieldCodec.h"

namespace engine {

void Graphic::Fields(FieldList<Graphic>& f) {
  f.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
