/*
 * Reads a data folder from disk on the first request for it and answers later requests from
 * memory. Catalogues ask for the records and claim the ones they take. ReportUnclaimed compares
 * the two sets, so it belongs after the last catalogue's load. A file that cannot be used is
 * logged and skipped, and the rest of its folder still loads.
 */
#include "progression/RecordSource.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace swarmbreak {

const std::vector<RecordFile>& RecordSource::Files(std::string_view folder) { return Read(folder).files; }

const std::vector<RecordFile>& RecordSource::Records(std::string_view name) {
  Folder& folder = Read(name);
  // A flag rather than a test for an empty list, so a folder without a single valid record does
  // not log its faults again on the next call.
  if (!folder.recordsSorted) {
    folder.recordsSorted = true;
    for (const RecordFile& file : folder.files) {
      if (file.kind.empty())
        engine::Log::Error(file.file + ": kind: a record must name its kind");
      else
        folder.records.push_back(file);
    }
  }
  return folder.records;
}

void RecordSource::ReportUnclaimed() const {
  for (const auto& [name, folder] : folders_)
    for (const RecordFile& file : folder.records)
      if (!claimed_.count(file.file))
        engine::Log::Error(file.file + ": kind: no catalogue of this folder reads records of kind '" + file.kind + "'");
}

RecordSource::Folder& RecordSource::Read(std::string_view name) {
  if (auto it = folders_.find(name); it != folders_.end()) return it->second;
  // Entered before the directory check, so a missing folder stays cached as an empty one and is
  // reported once. Map nodes do not move, so references handed out earlier survive this insertion.
  Folder& folder = folders_[std::string(name)];

  const std::filesystem::path dir = root_ / std::filesystem::path(std::string(name));
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) {
    engine::Log::Error(dir.string() + ": (top): the data folder does not exist");
    return folder;
  }
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
  // Load order is the authored file order, not whatever the file system lists.
  std::sort(paths.begin(), paths.end());

  for (const auto& path : paths) {
    const std::string file = path.string();
    std::ifstream in(path);
    if (!in) {
      engine::Log::Error(file + ": (top): cannot be read");
      continue;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      engine::Log::Error(file + ": (top): not a JSON object");
      continue;
    }
    std::string kind;
    // A "kind" that is not a string counts as none: the file stays in Files but is reported by
    // Records.
    if (auto it = json.find("kind"); it != json.end() && it->is_string()) kind = it->get<std::string>();
    folder.files.push_back({file, std::move(kind), std::move(json)});
  }
  return folder;
}

}  // namespace swarmbreak
