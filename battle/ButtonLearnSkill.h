#pragma once
#include <functional>
#include <vector>

#include "common/SkillEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Entity;
class Image;
class Label;
class Localization;
}  // namespace engine

namespace swarmbreak {

struct SkillData;

// One offer of the level-up chooser: the skill's icon, name and what its next
// level gives, stars up to that level, the skills it evolves with, and a
// background by kind (weapon, bonus, evolution). Tapping it picks the skill.
class ButtonLearnSkill : public engine::Component {
 public:
  static void Fields(engine::FieldList<ButtonLearnSkill>& f);

  void Init(SkillName type, std::function<void()> actionSelectSkill);

  // The skills that `skill` evolves together with: the other requirements of
  // every evolution that requires it, in catalogue order.
  static std::vector<SkillName> EvolutionPartners(SkillName skill);

  engine::Label* tmpSkillName = nullptr;
  engine::Label* tmpContent = nullptr;
  engine::Image* imgSkillIcon = nullptr;
  std::vector<engine::Image*> imgEvols;
  engine::Entity* bgAttack = nullptr;
  engine::Entity* bgSupport = nullptr;
  engine::Entity* bgSupper = nullptr;
  engine::Entity* goGroupStarNormal = nullptr;
  engine::Entity* goGroupStarSupper = nullptr;
  std::vector<engine::Entity*> stars;
  SkillName skillType = SkillName::NONE;
  std::function<void()> ActionSelectSkill;

  // What a tap does: picks this offer.
  void Select();

 private:
  void ShowStars(bool evolved, int level);
  void ShowBackground(const SkillData& skill);
  void ShowTexts(const SkillData& skill, int level);
  void ShowEvolutionPartners();
};

}  // namespace swarmbreak
