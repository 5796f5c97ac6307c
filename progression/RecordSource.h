#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace swarmbreak {

// One authored record file as read from a data folder.
struct RecordFile {
  std::string file;  // path for messages
  std::string kind;  // the record kind the file declares; empty for none
  nlohmann::json json;
};

// The data folders under the content root. Each folder is read once, so a bad
// file is reported a single time even when several catalogues share its folder.
class RecordSource {
 public:
  explicit RecordSource(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

  const std::filesystem::path& root() const { return root_; }
  // Every *.json file of the folder that holds a JSON object, in file-name order.
  const std::vector<RecordFile>& Files(std::string_view folder);
  // The files that declare a record kind; the others are reported.
  const std::vector<RecordFile>& Records(std::string_view folder);

  // A catalogue took the record in.
  void Claim(const RecordFile& file) { claimed_.insert(file.file); }
  // Reports every record of the folders read whose kind no catalogue took:
  // a misspelt or retired kind would otherwise vanish without a word.
  void ReportUnclaimed() const;

 private:
  struct Folder {
    std::vector<RecordFile> files;
    std::vector<RecordFile> records;
    bool recordsSorted = false;
  };
  Folder& Read(std::string_view folder);

  std::filesystem::path root_;
  std::map<std::string, Folder, std::less<>> folders_;
  std::set<std::string> claimed_;
};

}  // namespace swarmbreak
