/*
 * Carries the settings record to and from a JSON table by one list of keys, `forEachKey`. Loading
 * empties each field and fills it through the `read` overload for its type; saving passes each set
 * field through `encoded` into a new table. A key outside the list is therefore dropped from what
 * is saved.
 */
#include "game/shell/Settings.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Volume = std::variant<std::string, double>;

// The one list of the record's keys, for loading and saving alike.
template <class Record, class Visit>
void forEachKey(Record& record, Visit visit) {
  // `Record` is const when saving and mutable when loading, so one list serves both. A field
  // without a line here is neither loaded nor saved.
  visit("mute", record.muteFlag);
  visit("simpleMode", record.simpleModeFlag);
  visit("catcherVoice", record.catcherVoiceFlag);
  visit("catcherUniform", record.catcherUniform);
  visit("seVolume", record.seVolume);
  visit("backPackUnlock", record.backPackUnlock);
  visit("ironBallUnlock", record.ironBallUnlock);
  visit("grenadeBallUnlock", record.grenadeBallUnlock);
  visit("painShotUnlock", record.painShotUnlock);
  visit("grenadeShotGunBallUnlock", record.grenadeShotGunBallUnlock);
  visit("bouncyBallUnlock", record.bouncyBallUnlock);
  visit("bouncyShotGunBallUnlock", record.bouncyShotGunBallUnlock);
  visit("ironShotGunBallUnlock", record.ironShotGunBallUnlock);
  visit("lazerBallUnlock", record.lazerBallUnlock);
  visit("statusbarHide", record.statusbarHide);
  visit("difficulty", record.difficulty);
}

// A stored value of another type leaves the field alone, which after the reset in `loadSettings`
// means unset.
void read(const Table& stored, std::optional<bool>& value) {
  if (stored.is_boolean()) value = stored.get<bool>();
}

void read(const Table& stored, std::optional<std::string>& value) {
  if (stored.is_string()) value = stored.get<std::string>();
}

// Text stays text and a number stays a number: "0.5" comes back as a string, 0.5 as a double.
void read(const Table& stored, std::optional<Volume>& value) {
  if (stored.is_string()) value = stored.get<std::string>();
  if (stored.is_number()) value = stored.get<double>();
}

template <class Value>
Table encoded(const Value& value) {
  return value;
}

// Chosen over the template for a volume, so that the alternative it holds is stored as a bare
// string or number.
Table encoded(const Volume& volume) {
  return std::visit([](const auto& value) { return Table(value); }, volume);
}

}  // namespace

SettingsRecord firstRunRecord() {
  SettingsRecord record{
      .muteFlag = false,
      .simpleModeFlag = false,
      .catcherVoiceFlag = false,
      .catcherUniform = "BLUE",
      .seVolume = "0.5",
      .backPackUnlock = false,
      .statusbarHide = true,
      .difficulty = "HARD",
  };
  // The ball unlocks start true, while `backPackUnlock`, which is not among `unlockKeys`, keeps
  // its false.
  for (const UnlockKey key : unlockKeys) record.*key = true;
  return record;
}

bool Settings::loadSettings() {
  const std::optional<Table> table = loadsave_.loadTable(settingsFile);
  // Without a table the fields keep what they held, since the resets come later.
  if (!table) return false;
  forEachKey(*this, [&](const char* key, auto& value) {
    // Emptied first, so that a key now missing or of the wrong type does not keep the value of an
    // earlier load.
    value.reset();
    if (const auto stored = table->find(key); stored != table->end()) read(*stored, value);
  });
  return true;
}

void Settings::loadSettings(platform::Console& console) {
  if (!loadSettings()) console.print("myTable == nil");
}

void Settings::saveSettings() const {
  Table table = Table::object();
  forEachKey(*this, [&](const char* key, const auto& value) {
    // An unset field is left out rather than written as null or false, so it comes back unset.
    if (value) table[key] = encoded(*value);
  });
  loadsave_.saveTable(table, settingsFile);
}

}  // namespace game
