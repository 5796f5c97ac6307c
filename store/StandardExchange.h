#pragma once
#include "progression/ItemStandardData.h"

namespace swarmbreak {

class PlayerData;

// One currency for another at the standard tab's rate: the price taken and the
// product given in one save. False, with nothing changed, when the player
// cannot pay or the record asks for a price or product below nothing.
bool BuyStandardExchange(PlayerData& player, const ItemStandardData& offer);

}  // namespace swarmbreak
