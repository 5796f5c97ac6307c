#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// The endless floor: nine pooled tiles in a 3 × 3 grid that jump after the
// hero. A few times a second the tile nearest the hero becomes the middle of
// a freshly laid grid, so the hero always stands on the middle tile or the
// one next to it.
class GeneralMap : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Lays the tiles of the chapter around `center`, as children of the map.
  void CreateTile(engine::Vec3 center);

  static void Fields(engine::FieldList<GeneralMap>& f);

  std::vector<engine::TemplateRef> prefabsCampaign;  // the tile of each chapter, chapter 1 first
  engine::TemplateRef curPrefab;
  int count = 9;
  // The grid around its centre, 10.2 apart; the middle tile sits 0.01 to the
  // right, so a hero standing still sees the floor creep at every rebuild.
  std::vector<engine::Vec3> deltaDistance{{-10.2f, 10.2f, 0}, {0, 10.2f, 0},    {10.2f, 10.2f, 0},
                                          {-10.2f, 0, 0},     {0.01f, 0, 0},    {10.2f, 0, 0},
                                          {-10.2f, -10.2f, 0}, {0, -10.2f, 0},  {10.2f, -10.2f, 0}};
  float timeInterval = 0.25f;  // seconds of game time between rebuilds
  float timeRefresh = 0;
  engine::Transform* tfMainCharacter = nullptr;

 private:
  engine::Vec3 NearestTilePosition();
};

}  // namespace swarmbreak
