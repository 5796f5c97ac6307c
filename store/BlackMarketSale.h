#pragma once
#include "progression/ShopItem.h"

namespace swarmbreak {

class ItemsStaticData;
class PlayerSaveData;

// One black-market offer bought: the price taken and the goods given (design
// pieces, or one equipment at the offer's rarity) in one save. False, with
// nothing changed, when the player cannot pay, the price is below zero or the
// offer's equipment is unknown. An offer can be bought again and again.
bool BuyShopItem(PlayerSaveData& profile, const ItemsStaticData& items, const ShopItem& offer);

}  // namespace swarmbreak
