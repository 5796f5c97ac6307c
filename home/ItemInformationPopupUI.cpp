/*
 * Shows the details of the stack held in GameDynamicData::SelectedItem. Open reads that selection,
 * so whoever opens the popup must set it first, as ItemInventory::OnClickItem does. Init then
 * joins the stack's own count and rarity with the texts and icon of its catalogue record.
 */
#include "home/ItemInformationPopupUI.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ItemLook.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void ItemInformationPopupUI::Fields(engine::FieldList<ItemInformationPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("tmpTitle", &ItemInformationPopupUI::tmpTitle).Field("tmpDes", &ItemInformationPopupUI::tmpDes);
  f.Field("tmpCount", &ItemInformationPopupUI::tmpCount).Field("imgIcon", &ItemInformationPopupUI::imgIcon);
  f.Field("imgIconFrame", &ItemInformationPopupUI::imgIconFrame).Field("btnClose", &ItemInformationPopupUI::btnClose);
}

void ItemInformationPopupUI::Awake() {
  if (btnClose)
    btnClose->AddListener([] {
      PlayClickSound();
      if (UIManagerHome::Exists()) UIManagerHome::Instance()->Back();
    });
}

void ItemInformationPopupUI::Open() {
  PopupUI::Open();
  Init(GameDynamicData::SelectedItem);
}

void ItemInformationPopupUI::Init(std::shared_ptr<UserItem> item) {
  userItem = std::move(item);
  // With nothing selected the labels and images keep what they last showed.
  if (!userItem) return;
  GameData* data = GameData::Instance();
  const ItemBagData* record = data && data->staticData ? data->staticData->items.Find(userItem->itemId) : nullptr;
  // An item without a catalogue record is still shown: its raw id serves as the title and the
  // description is blank, which also clears the text of the item shown before.
  if (tmpTitle) tmpTitle->SetText(record ? engine::Localization::Text(record->title) : userItem->itemId);
  if (tmpDes) tmpDes->SetText(record ? engine::Localization::Text(record->descriptions) : std::string());
  if (tmpCount) tmpCount->SetText("x " + std::to_string(userItem->count));
  if (imgIcon) imgIcon->sprite = ItemLook::Icon(record, userItem->rarity);
  if (imgIconFrame) imgIconFrame->sprite = ItemLook::Frame(userItem->rarity);
}

}  // namespace swarmbreak
