#pragma once
#include "common/ItemEnums.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// The weight of one rarity in a gacha pool's rarity roll.
struct RarityGachaData {
  int point = 1;
  Rarity rarity = Rarity::Common;

  static void Fields(engine::FieldList<RarityGachaData>& f) {
    f.Field("point", &RarityGachaData::point).Field("rarity", &RarityGachaData::rarity);
  }
};

}  // namespace swarmbreak
