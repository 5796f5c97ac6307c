#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// The loading screen's bar: it fills over timeLoading seconds of game time,
// never showing less than startFill, and then loads the next scene.
class FakeLoadingBar : public engine::Component {
 public:
  static constexpr std::string_view STR_PERCENT = "%";

  static void Fields(engine::FieldList<FakeLoadingBar>& f);

  void Start() override;
  void Update() override;

  // The share of the bar shown once `elapsed` of `timeLoading` seconds have passed.
  float FillAfter(float elapsed) const;
  // "15%": a fill as a whole percentage, halves to the even neighbour.
  static std::string PercentText(float fill);

  engine::Image* imgForeGround = nullptr;
  engine::Label* tmpProcessing = nullptr;
  float timeLoading = 4;
  float timeRemain = 0;
  std::string sceneNameNext = "Home";
  float startFill = 0.15f;
  bool isProcess = false;

 private:
  void Show(float fill);
};

}  // namespace swarmbreak
