#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace swarmbreak {

// What the rows of the gems and exchange tabs share: a background by the
// offer's grade and one buy button.
class ShopRow : public engine::Component {
 public:
  static void Fields(engine::FieldList<ShopRow>& f);

  std::vector<std::string> SpriteBGs;
  engine::Image* imgBG = nullptr;
  engine::Button* btn = nullptr;

 protected:
  // The grade's background (the last one for a grade beyond them), and the
  // button wired to OnClick once.
  void ShowRow(int gradeLevel);
  virtual void OnClick() = 0;

 private:
  bool wired_ = false;
};

}  // namespace swarmbreak
