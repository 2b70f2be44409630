// Stores tables as JSON files and reads them back.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

#include "platform/Files.h"

namespace game {

using Table = nlohmann::json;

// Each function throws std::invalid_argument when it is given the resource directory.
class LoadSave {
 public:
  using Location = std::optional<platform::Directory>;

  explicit LoadSave(platform::Files& files) : files_(files) {}

  // When it fails, the old file stays whole.
  bool saveTable(const Table& table, std::string_view name, Location location = {});
  // Nothing for a file that is missing or is not one JSON object.
  std::optional<Table> loadTable(std::string_view name, Location location = {}) const;
  // Always reads from the resources: the location is only checked.
  std::optional<Table> loadJsonTable(std::string_view name, Location location = {}) const;
  bool changeDefault(Location location = {});

 private:
  std::optional<Table> decode(platform::Directory directory, std::string_view name) const;

  platform::Files& files_;
  platform::Directory default_ = platform::Directory::documents;
};

}  // namespace game
