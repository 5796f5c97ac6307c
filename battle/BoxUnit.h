#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// A breakable box of the pool "Item": anything that touches it breaks it, and
// on its way back to the pool it lets out one random pick-up and its break
// effect.
class BoxUnit : public engine::Component {
 public:
  static void Fields(engine::FieldList<BoxUnit>& f);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collider& other) override;
  void OnDespawned() override;

  std::vector<engine::TemplateRef> listItem;  // one of these comes out
  engine::TemplateRef prefabFxDeath;

 private:
  void Break();
  void ReleaseContent();
};

}  // namespace swarmbreak
