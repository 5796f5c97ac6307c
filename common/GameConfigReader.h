#pragma once
#include <filesystem>

#include "common/GameConfigData.h"

namespace swarmbreak {

// Applies the authored tuning record to a GameConfigData.
class GameConfigReader {
 public:
  // Every authored field replaces its value. An unknown field, a value of the
  // wrong type or an unknown member name is logged as an error with the file and
  // the field and skipped; a field left out keeps its value and is warned about.
  // Returns false, applying nothing, when the file cannot be read, is not JSON or
  // is not a GameConfigData record.
  static bool Load(GameConfigData& config, const std::filesystem::path& file);
};

}  // namespace swarmbreak
