/*
 * Writes tables as JSON text to named files and reads them back, in the directory that the caller
 * names or else in the current default. Each public function first refuses the resource directory.
 * Both ways of loading end in decode(), which gives nothing for a missing, malformed or non-object
 * file.
 */
#include "game/shell/loadsave.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game {
namespace {

using platform::Directory;

// The game's records are flat. Deeper values are dropped, because copying them would recurse.
constexpr int deepestValue = 16;

constexpr const char* invalidLoad = "Attempted to load a table from an invalid location";

void check(LoadSave::Location location, const char* message) {
  if (location == Directory::resources) throw std::invalid_argument(message);
}

}  // namespace

bool LoadSave::saveTable(const Table& table, std::string_view name, Location location) {
  check(location, "Attempted to save a table to an invalid location");
  // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw. The
  // indent of -1 keeps the text on one line.
  return files_.write(location.value_or(default_), name,
                      table.dump(-1, ' ', false, Table::error_handler_t::replace));
}

std::optional<Table> LoadSave::loadTable(std::string_view name, Location location) const {
  check(location, invalidLoad);
  return decode(location.value_or(default_), name);
}

std::optional<Table> LoadSave::loadJsonTable(std::string_view name, Location location) const {
  check(location, invalidLoad);
  return decode(Directory::resources, name);
}

bool LoadSave::changeDefault(Location location) {
  check(location, "Attempted to change the default location to an invalid location");
  // Without a location, the default returns to documents. The check above keeps `default_` from
  // ever being resources, so value_or(default_) needs no check of its own.
  default_ = location.value_or(Directory::documents);
  return true;
}

std::optional<Table> LoadSave::decode(Directory directory, std::string_view name) const {
  const std::optional<std::string> text = files_.read(directory, name);
  if (!text) return std::nullopt;
  const auto isShallow = [](int depth, Table::parse_event_t, const Table&) { return depth <= deepestValue; };
  Table table = Table::parse(*text, isShallow, /*allow_exceptions=*/false);
  // With exceptions off, malformed text parses to a discarded value, which is_object() rejects
  // too.
  if (!table.is_object()) return std::nullopt;
  return table;
}

}  // namespace game
