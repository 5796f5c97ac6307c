#pragma once
#include <vector>

#include "common/SkillEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Entity;
class Image;
}  // namespace engine

namespace swarmbreak {

// A learned skill as a small badge: its icon and one star per level. A skill
// not learned shows no badge.
class ElementSkillLearned : public engine::Component {
 public:
  static void Fields(engine::FieldList<ElementSkillLearned>& f);

  void Awake() override;
  void Init(SkillName skillName, int level);

  engine::Image* imgIcon = nullptr;
  std::vector<engine::Entity*> stars;
};

}  // namespace swarmbreak
