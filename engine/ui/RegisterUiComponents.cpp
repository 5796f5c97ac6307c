/*
 * Ties the name that templates use for each interface component to the C++ type behind it, through
 * the one shared ComponentRegistry.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The strings are what templates refer to, so changing one cuts off the templates that use it.
// Templates that name these components depend on this having run first.
void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<Canvas>("Canvas");
  registry.Add<SafeArea>("SafeArea");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Image>("Image");
  registry.Add<Label>("Label");
  registry.Add<Button>("Button");
  registry.Add<ScrollList>("ScrollList");
  registry.Add<Slider>("Slider");
  registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Add<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace engine
