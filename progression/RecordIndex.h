#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/EnumText.h"
#include "engine/core/Log.h"
#include "progression/RecordKinds.h"

namespace swarmbreak {

// A key as it reads in messages: an enumeration by member name, a number in
// decimal digits, a text as itself.
inline std::string KeyText(int key) { return std::to_string(key); }
inline std::string KeyText(const std::string& key) { return key; }
template <GameEnum E>
std::string KeyText(E key) {
  std::string_view name = ToString(key);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(key)) : std::string(name);
}

// Records of one catalogue by key, owning them, plus their load order.
template <class Key, class Record>
class RecordIndex {
 public:
  // Keys are unique: a second record under a taken key is an authoring error,
  // reported with both files, and only the first one is kept.
  void Add(LoadedRecord<Record> loaded, const Key& key, std::string_view keyField) {
    auto [it, added] = byKey_.try_emplace(key, Entry{nullptr, loaded.file});
    if (!added) {
      engine::Log::Error(loaded.file + ": " + std::string(keyField) + ": duplicate key " + KeyText(key) +
                         ", already used by " + it->second.file);
      return;
    }
    it->second.record = std::move(loaded.record);
    order_.push_back(it->second.record.get());
  }

  // The record, or null without a word.
  const Record* Find(const Key& key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second.record.get();
  }
  // The record, or null after logging the message followed by the key.
  const Record* Get(const Key& key, std::string_view missingMessage) const {
    const Record* record = Find(key);
    if (!record) engine::Log::Error(std::string(missingMessage) + KeyText(key));
    return record;
  }

  const std::vector<const Record*>& Records() const { return order_; }
  // The file the record under `key` was read from; empty for none.
  std::string FileOf(const Key& key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? std::string() : it->second.file;
  }

 private:
  struct Entry {
    std::unique_ptr<Record> record;
    std::string file;
  };
  std::unordered_map<Key, Entry> byKey_;
  std::vector<const Record*> order_;
};

}  // namespace swarmbreak
