/*
 * Translates between a StageLayout and the flat table stored in a stage file. forEachKey walks the
 * layout and hands each key's name, value and form to a visitor; recordOf passes one that writes
 * and readRecord one that reads, so both directions share a single list of keys. The forms limit
 * what is written and refuse unfit stored values, and a refused value leaves the live one in
 * place.
 */
#include "game/EditStage/StageRecord.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <string>

namespace game {
namespace {

// Each form says how one kind of value is written, and which stored values are fit to be read.

struct Number {
  float least = 0;
  float most = 0;

  // By way of its shortest text, so that the file says -0.01 and not -0.009999999776482582.
  Table write(float value) const {
    // Clamped first, so that what is written can be read back: a block side of 200000 is stored as
    // 100000.
    const std::string text = fmt::to_string(std::clamp(value, least, most));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
  }
  std::optional<float> read(const Table& stored) const {
    // Tested as a double, because converting one beyond float's range, such as 1e300, is
    // undefined. The negated comparison also turns NaN away.
    if (!stored.is_number() || !(std::abs(stored.get<double>()) <= std::numeric_limits<float>::max()))
      return {};
    const auto value = stored.get<float>();
    // Reading refuses what writing would clamp: a stored channel of 256 yields nothing, not 255.
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
  }
};

// One of two values, each with its stored form.
template <class Value, class Stored>
struct Either {
  std::array<std::pair<Value, Stored>, 2> choices{};

  Table write(Value value) const { return choices[value == choices[0].first ? 0 : 1].second; }
  std::optional<Value> read(const Table& stored) const {
    for (const auto& [value, form] : choices) {
      // Compares JSON values, so a facing stored as 1.0 matches 1, while text holding a 1 does
      // not.
      if (stored == Table(form)) return value;
    }
    return {};
  }
};

// A body that has dropped out of the world takes hours to fall or spin this far.
constexpr Number coordinate{.least = -1e8f, .most = 1e8f};
constexpr Number angle = coordinate;
constexpr Number side{.least = smallestBlockSide, .most = 1e5f};
// Zero and negative scales are out of range, so a file can neither flatten nor mirror the world.
constexpr Number zoom{.least = 0.01f, .most = 100};
constexpr Number gravityScale{.least = -1000, .most = 1000};
constexpr Number channel{.least = 0, .most = 255};
constexpr Either<BodyType, const char*> bodyType{
    {{{BodyType::fixed, "static"}, {BodyType::dynamic, "dynamic"}}}};
constexpr Either<Facing, int> facing{{{{Facing::asDrawn, 1}, {Facing::mirrored, -1}}}};
constexpr Either<bool, bool> flag{{{{false, false}, {true, true}}}};

// The one description of the file. `visit` gets each key's name, its value in `layout` and its form.
void forEachKey(auto& layout, const auto& visit) {
  // Names are put together from pieces, so the catcher's x becomes catcherX and the first
  // background red bgRed1. Changing a piece makes existing files lose that value when read.
  const auto key = [&](std::string_view stem, std::string_view ending, auto& value, const auto& form) {
    visit(std::string(stem).append(ending), value, form);
  };
  const auto point = [&](std::string_view stem, auto& value, const Number& form = coordinate) {
    key(stem, "X", value.x, form);
    key(stem, "Y", value.y, form);
  };
  const auto solid = [&](std::string_view stem, auto& value) {
    point(stem, value.at);
    key(stem, "R", value.rotation, angle);
    key(stem, "B", value.type, bodyType);
  };
  const auto color = [&](std::string_view stem, auto& value, const std::string& number = "") {
    key(stem, "Red" + number, value.r, channel);
    key(stem, "Green" + number, value.g, channel);
    key(stem, "Blue" + number, value.b, channel);
  };

  point("p0", layout.camera.at);
  point("p0scale", layout.camera.scale, zoom);
  point("pitcher", layout.pitcher.at);
  key("pitcher", "F", layout.pitcher.facing, facing);
  point("touchCircle", layout.pitcher.touchCircle);
  point("shotOrb", layout.pitcher.shotOrb);
  point("mound", layout.pitcher.mound);
  solid("catcher", layout.catcher.figure);
  key("catcher", "G", layout.catcher.gravityScale, gravityScale);
  key("catcher", "F", layout.catcher.figure.facing, facing);
  solid("batter", layout.batter);
  key("batter", "F", layout.batter.facing, facing);
  // The blocks come from the layout, not the file: a stored block that the layout lacks is
  // ignored. Names must differ, or two blocks would write to the same keys.
  for (auto& block : layout.blocks) {
    solid(block.name, block);
    key(block.name, "W", block.size.x, side);
    key(block.name, "H", block.size.y, side);
    color(block.name, block.color);
  }
  color("bg", layout.background.from, "1");
  color("bg", layout.background.to, "2");
  visit("LockFlag", layout.LockFlag, flag);
}

}  // namespace

Table recordOf(const StageLayout& layout) {
  Table record = Table::object();
  forEachKey(layout, [&](const std::string& name, const auto& value, const auto& form) {
    record[name] = form.write(value);
  });
  return record;
}

// Takes the live layout by value and changes just that copy, so the stage is untouched until the
// caller applies the result.
StageLayout readRecord(const Table& record, StageLayout live, platform::Console& console) {
  forEachKey(live, [&](const std::string& name, auto& value, const auto& form) {
    const auto stored = record.find(name);
    // A missing key and a refused value end alike: with bgRed1 stored as 300, the live red stays,
    // the console names the key, and the remaining keys are still read.
    if (const auto read = stored == record.end() ? std::nullopt : form.read(*stored)) {
      value = *read;
    } else {
      console.print("The stage file has no usable " + name);
    }
  });
  return live;
}

}  // namespace game
