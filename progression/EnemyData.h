#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/templates/Template.h"
#include "progression/RecordSource.h"

namespace swarmbreak {

// The enemy templates of the enemy folder (under the templates' root), by the
// monster id authored on their root's unit component (the component whose
// fields carry an integer "id"). Only the ids are read here: the templates
// are built through the template library when asked for, once every
// component is known.
class EnemyData {
 public:
  void Load(RecordSource& source);

  // The template of that monster id, or null without a word.
  const engine::Template* GetEnemyData(int id) const;
  // Resource paths of the enemy templates, in file order.
  const std::vector<std::string>& Enemies() const { return order_; }

 private:
  std::vector<std::string> order_;
  std::unordered_map<int, std::string> byId_;
};

}  // namespace swarmbreak
