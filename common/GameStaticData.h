#pragma once
#include <array>
#include <string_view>

#include "common/ItemEnums.h"
#include "common/SkillEnums.h"
#include "common/StringConst.h"

namespace swarmbreak {

// The game's constant tables.
struct GameStaticData {
  // The tags of the three experience gems, smallest first.
  static constexpr std::array<std::string_view, 3> ITEM_EXP_TYPE = {StringConst::TAG_EXP, StringConst::TAG_EXP2,
                                                                    StringConst::TAG_EXP3};
  // The main weapons; the level-up chooser shows one as an evolution partner
  // only while the hero holds it.
  static constexpr std::array<SkillName, 5> SkillWeapons = {SkillName::PISTOL, SkillName::SWORD, SkillName::L_KATANA,
                                                            SkillName::KNIFE, SkillName::CLAW};
  // The currencies the bag shows, in its order.
  static constexpr std::array<Currency, 9> CurrencyInBag = {
      Currency::DESIGN_ARMOR,       Currency::DESIGN_BELT,          Currency::DESIGN_BOOTS,
      Currency::DESIGN_GLOVES,      Currency::DESIGN_HELMET,        Currency::DESIGN_WEAPON,
      Currency::TICKET_GACHA_BASIC, Currency::TICKET_GACHA_PREMIUM, Currency::TICKET_GACHA_SUPER};
};

}  // namespace swarmbreak
