#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/templates/Template.h"
#include "progression/RecordSource.h"

namespace swarmbreak {

// The enemy templates of the enemy folder, by the monster id authored on their
// root's unit component (the component whose fields carry an integer "id").
class EnemyData {
 public:
  void Load(RecordSource& source);

  // The template of that monster id, or null without a word.
  const engine::Template* GetEnemyData(int id) const;
  const std::vector<const engine::Template*>& Enemies() const { return order_; }

 private:
  std::vector<std::unique_ptr<engine::Template>> templates_;
  std::vector<const engine::Template*> order_;
  std::unordered_map<int, const engine::Template*> byId_;
};

}  // namespace swarmbreak
