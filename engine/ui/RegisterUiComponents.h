#pragma once

namespace engine {

// Makes the interface's components known to templates under their class
// names, so whole screens can be authored: Canvas, SafeArea, RectTransform,
// Image, Label, Button, ScrollList, Slider and the three layout groups.
void RegisterUiComponents();

}  // namespace engine
