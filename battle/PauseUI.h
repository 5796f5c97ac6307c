#pragma once
#include <string_view>
#include <vector>

#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
}

namespace swarmbreak {

class ElementSkillLearned;

// The pause screen: the weapons and bonuses learned so far in the run, a
// resume button and a way home that abandons the run.
class PauseUI : public PopupUI {
 public:
  static constexpr std::string_view SCENE_HOME = "Home";

  static void Fields(engine::FieldList<PauseUI>& f);

  void Awake() override;
  void Open() override;
  void Close() override;

  bool isClose = true;
  engine::Button* btnResume = nullptr;
  engine::Button* btnHome = nullptr;
  std::vector<ElementSkillLearned*> WeaponSkillElements;
  std::vector<ElementSkillLearned*> SupportSkillElements;

 private:
  void OnResume();
  void OnHome();
  // Skills past the last slot are not shown.
  static void ShowSkills(const std::vector<ElementSkillLearned*>& slots, const std::vector<SkillName>& learned);
};

}  // namespace swarmbreak
