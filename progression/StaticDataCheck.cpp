/*
 * Checks loaded content for references that lead nowhere and collects the text terms it uses. One
 * check compares the catalogues with each other, the other compares the chapters' prefabs with the
 * template library. Both return their findings as messages, an empty list meaning that nothing was
 * found, and both go on after a fault so that one run lists them together. The content must be
 * fully loaded beforehand, and it is read without being changed.
 */
#include "progression/StaticDataCheck.h"

#include "engine/templates/TemplateLibrary.h"

namespace swarmbreak {
namespace {

// Gathers the faults while the caller walks the catalogues. The `where` text passed along becomes
// the start of the message, so it should lead the author to the faulty field.
class ReferenceCheck {
 public:
  explicit ReferenceCheck(const StaticData& data) : data_(data) {}

  // NONE passes, since it stands for a field that names no skill.
  void Skill(SkillName name, const std::string& where) {
    if (name != SkillName::NONE && !data_.skillsData.GetSkill(name))
      faults_.push_back(where + ": no skill record for " + KeyText(name));
  }
  // Adds the position to the place, so the second faulty reward of a chapter reads "chapter 3:
  // rewards[1]".
  void Rewards(const std::vector<CurrencyRewardItem>& rewards, const std::string& where) {
    for (size_t i = 0; i < rewards.size(); ++i) Reward(rewards[i], where + "[" + std::to_string(i) + "]");
  }
  // With no currency records at all the check is skipped; otherwise each reward of such a content
  // would be reported.
  void Reward(const CurrencyRewardItem& reward, const std::string& where) {
    if (!data_.currenciesData.Records().empty() && !HasCurrency(reward.currency))
      faults_.push_back(where + ": no currency record for " + KeyText(reward.currency));
  }
  void Fault(std::string fault) { faults_.push_back(std::move(fault)); }
  // Gives the list away, so this is the last call on a checker.
  std::vector<std::string> Take() { return std::move(faults_); }

 private:
  bool HasCurrency(Currency currency) const {
    for (const CurrencyData* record : data_.currenciesData.Records())
      if (record->currency == currency) return true;
    return false;
  }
  const StaticData& data_;
  std::vector<std::string> faults_;
};

bool HasItem(const StaticData& data, const std::string& id) {
  for (const ItemBagData* item : data.items.Items())
    if (item->id == id) return true;
  return false;
}

}  // namespace

std::vector<std::string> CheckStaticDataReferences(const StaticData& data) {
  ReferenceCheck check(data);
  // GetDefaultSkill offers this record when nothing else is left, so the content cannot do without
  // it.
  if (!data.skillsData.GetSkill(SkillName::DEFAULT_MEAT)) check.Fault("skills: no DEFAULT_MEAT record");
  for (const SkillData* skill : data.skillsData.Skills()) {
    const std::string where = "skill " + KeyText(skill->type);
    for (const RequireLearn& require : skill->requireLearns) check.Skill(require.requireSkill, where + ": requireLearns");
    for (SkillName origin : skill->originSkills) check.Skill(origin, where + ": originSkills");
    if (skill->evolved && skill->originSkills.empty()) check.Fault(where + ": an evolution replaces no skill");
    // Surplus descriptions pass: with a maxLevel of 5, four entries are a fault and six are not.
    // The cast keeps the comparison signed.
    if (static_cast<int>(skill->descriptionsLevelup.size()) < skill->maxLevel)
      check.Fault(where + ": fewer level descriptions than levels");
  }
  for (const EquipmentData* equipment : data.items.Equipments()) {
    const std::string where = "item " + equipment->id;
    check.Skill(equipment->passiveSkill, where + ": passiveSkill");
    for (const GradeSkillData& grade : equipment->gradeSkills) check.Skill(grade.bonusSkill, where + ": gradeSkills");
  }
  const StartingEquipmentData& start = data.startingEquipment;
  // The cast inside turns down ids of items that are not equipment as well as unknown ones.
  for (const auto* list : {&start.worn, &start.bag})
    for (const StartingItem& item : *list)
      if (!dynamic_cast<const EquipmentData*>(data.items.Find(item.itemId)))
        check.Fault("new player's set: no equipment record '" + item.itemId + "'");
  check.Rewards(start.currencies, "new player's set: currencies");
  // An empty modelId means that the currency is tied to no item, and it passes.
  for (const CurrencyData* currency : data.currenciesData.Records())
    if (!currency->modelId.empty() && !HasItem(data, currency->modelId))
      check.Fault("currency " + KeyText(currency->currency) + ": modelId: no item '" + currency->modelId + "'");
  // Looks for the next enumeration value, so Rarity has to stay consecutive. Mythical is exempt as
  // the top tier.
  for (const RarityData* tier : data.raritiesData.Records())
    if (tier->type < Rarity::Mythical && !data.raritiesData.Find(static_cast<Rarity>(static_cast<int>(tier->type) + 1)))
      check.Fault("rarity " + KeyText(tier->type) + ": no tier above it, so its items cannot merge");
  const auto& chapters = data.levelsData.Chapters();
  for (size_t i = 0; i < chapters.size(); ++i) {
    const ChapterLevelData& chapter = *chapters[i];
    const std::string where = "chapter " + std::to_string(chapter.level);
    // Levels count from 1 without gaps, so the chapter at index 2 must have level 3. In a rising
    // list, one missing level makes the chapters after it show up here too.
    if (chapter.level != static_cast<int>(i) + 1) check.Fault(where + ": level: found at position " + std::to_string(i + 1));
    check.Rewards(chapter.rewards, where + ": rewards");
    check.Rewards(chapter.gameoverRewards, where + ": gameoverRewards");
    for (size_t c = 0; c < chapter.chapterChests.size(); ++c) {
      const ChapterChest& chest = chapter.chapterChests[c];
      const std::string chestWhere = where + ": chapterChests[" + std::to_string(c) + "]";
      // The id is built from level and position: the second chest of chapter 3 must be 302. Ids
      // stay distinct between chapters up to 100 chests each; a 101st chest in chapter 1 would get
      // 201, the first id of chapter 2.
      if (chest.idChest != chapter.level * 100 + static_cast<int>(c) + 1) check.Fault(chestWhere + ": idChest out of sequence");
      check.Reward(chest.currencyReward, chestWhere);
    }
  }
  return check.Take();
}

namespace {

// Names "<file>: <field path>: no template '<path>'" for every reference of
// a chapter that does not lead to a template.
class TemplateCheck {
 public:
  // The library and the fault list are borrowed and must outlive the checker. Sharing the list
  // lets the checkers of successive chapters append to it in chapter order.
  TemplateCheck(const engine::TemplateLibrary& templates, std::string file, std::vector<std::string>& faults)
      : templates_(templates), file_(std::move(file)), faults_(faults) {}

  // An empty reference is a fault here, with its own message, so that a forgotten field can be
  // told from a wrong path.
  void Ref(const engine::TemplateRef& ref, const std::string& field) {
    if (ref.empty())
      faults_.push_back(file_ + ": " + field + ": names no template");
    else if (!templates_.Exists(ref.path()))
      faults_.push_back(file_ + ": " + field + ": no template '" + ref.path() + "'");
  }
  void Drops(const std::vector<DropBox>& drops, const std::string& field) {
    for (size_t i = 0; i < drops.size(); ++i) Ref(drops[i].prefabItem, field + "[" + std::to_string(i) + "].prefabItem");
  }

 private:
  const engine::TemplateLibrary& templates_;
  std::string file_;
  std::vector<std::string>& faults_;
};

// Calls can be nested to build a longer path: Index(Index("waves", 0) + ".containers", 2) gives
// "waves[0].containers[2]".
std::string Index(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

}  // namespace

std::vector<std::string> CheckStaticDataTemplates(const StaticData& data, const engine::TemplateLibrary& templates) {
  std::vector<std::string> faults;
  for (const ChapterLevelData* chapter : data.levelsData.Chapters()) {
    // Made anew for each chapter, because the file name that opens its messages belongs to that
    // chapter.
    TemplateCheck check(templates, data.levelsData.FileOf(*chapter), faults);
    for (size_t w = 0; w < chapter->waves.size(); ++w) {
      const auto& containers = chapter->waves[w].containers;
      for (size_t c = 0; c < containers.size(); ++c) {
        // Spells out the nesting of the fields, so a message leads straight to the entry, as in
        // "waves[0].containers[2].monsterSetting.PrefabMonster".
        const std::string monster = Index(Index("waves", w) + ".containers", c) + ".monsterSetting";
        check.Ref(containers[c].monsterSetting.PrefabMonster, monster + ".PrefabMonster");
        check.Drops(containers[c].monsterSetting.dropBox, monster + ".dropBox");
      }
    }
    for (size_t m = 0; m < chapter->miniBoss.size(); ++m) {
      check.Ref(chapter->miniBoss[m].PrefabMonster, Index("miniBoss", m) + ".PrefabMonster");
      check.Drops(chapter->miniBoss[m].dropBox, Index("miniBoss", m) + ".dropBox");
    }
    for (size_t b = 0; b < chapter->listBoss.size(); ++b) {
      check.Ref(chapter->listBoss[b].PrefabBoss, Index("listBoss", b) + ".PrefabBoss");
      check.Drops(chapter->listBoss[b].dropBox, Index("listBoss", b) + ".dropBox");
    }
  }
  return faults;
}

// The set merges terms shared by several records and returns them sorted. Texts are not filtered,
// so a record with an empty title adds an empty term. A new text field in a record has to be added
// here to be included.
std::set<std::string> TermsOfStaticData(const StaticData& data) {
  std::set<std::string> terms;
  for (const SkillData* skill : data.skillsData.Skills()) {
    terms.insert(skill->nameSkill);
    terms.insert(skill->descriptionsLevelup.begin(), skill->descriptionsLevelup.end());
  }
  for (const RarityData* rarity : data.raritiesData.Records()) terms.insert(rarity->title);
  for (const ItemBagData* item : data.items.Items()) {
    terms.insert(item->title);
    terms.insert(item->descriptions);
  }
  // Grade texts belong to EquipmentData and cannot be reached through the ItemBagData pointers
  // above, hence the separate walk.
  for (const EquipmentData* equipment : data.items.Equipments())
    for (const GradeSkillData& grade : equipment->gradeSkills) terms.insert(grade.descriptions);
  for (const CurrencyData* currency : data.currenciesData.Records()) terms.insert(currency->title);
  for (const SlotData* slot : data.designsData.Records()) terms.insert(slot->title);
  for (const ChapterLevelData* chapter : data.levelsData.Chapters()) {
    terms.insert(chapter->title);
    terms.insert(chapter->des);
    for (const ChapterChest& chest : chapter->chapterChests) terms.insert(chest.description);
  }
  return terms;
}

}  // namespace swarmbreak
