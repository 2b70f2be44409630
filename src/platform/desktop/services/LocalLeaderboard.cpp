/*
 * Keeps the submitted totals in a text file and shows the best of today. Nothing is held in memory
 * between calls: setHighScore() reads the file, adds an entry and writes it whole, and
 * showLeaderboards() reads it afresh. lineOf() and the pattern in storedEntries() describe the
 * same format and must change together, or every stored list would count as damaged.
 */
#include "platform/desktop/services/LocalLeaderboard.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <iomanip>
#include <span>
#include <sstream>

namespace platform {
namespace {

constexpr std::size_t totalsKept = 1000;
constexpr std::size_t totalsShown = 5;

constexpr LocalizedText title{"Today's Best", "今日のランキング"};
constexpr LocalizedText noneYet{"No total has been submitted today.", "今日の記録はまだありません。"};
constexpr LocalizedText onlyHere{"This list is this computer's. Nothing is sent online.",
                                 "このコンピューターだけの記録です。オンラインには送信されません。"};

struct Entry {
  std::string date{};
  std::string time{};
  std::int64_t total = 0;
};

Entry entryAt(const std::tm& moment, std::int64_t total) {
  return {
      .date = fmt::format("{:%Y-%m-%d}", moment), .time = fmt::format("{:%H:%M}", moment), .total = total};
}

std::string lineOf(const Entry& entry) {
  return fmt::format("{} {} {}\n", entry.date, entry.time, entry.total);
}

// Oldest first. A file that is not exactly what its entries would be written as is damaged: it has none.
std::vector<Entry> storedEntries(const Files& files) {
  const std::string stored = files.read(Directory::caches, LocalLeaderboard::fileName).value_or("");
  std::istringstream lines(stored);
  std::vector<Entry> entries;
  std::string rewritten;
  std::tm moment{};
  for (std::int64_t total = 0; lines >> std::ws >> std::get_time(&moment, "%Y-%m-%d %H:%M") >> total;) {
    rewritten += lineOf(entries.emplace_back(entryAt(moment, total)));
  }
  // Reading stops at the first line that does not parse, and the comparison then finds the rest
  // missing. Even a lost final line break discards the list, and the next submission starts the
  // file anew. A missing file equals the empty text and simply has no entries.
  return rewritten == stored ? entries : std::vector<Entry>();
}

}  // namespace

void LocalLeaderboard::setHighScore(std::string_view /*category*/, std::int64_t value) {
  const Entry submitted = entryAt(desk_.computer.localTime(), value);
  std::vector<Entry> entries = storedEntries(desk_.files);
  // Every look at the board submits the total again.
  const auto isSame = [&](const Entry& entry) {
    // The time is left out: 12500 at 18:30 and again at 18:45 is one entry, with the earlier time.
    // The same total on another day is a new one.
    return entry.date == submitted.date && entry.total == value;
  };
  if (std::ranges::any_of(entries, isSame)) return;

  entries.push_back(submitted);
  std::string lines;
  // Asking a span for more than it holds is undefined, hence the minimum. With 1001 entries the
  // oldest is dropped.
  for (const Entry& entry : std::span(entries).last(std::min(entries.size(), totalsKept)))
    lines += lineOf(entry);
  desk_.files.write(Directory::caches, fileName, lines);
}

void LocalLeaderboard::showLeaderboards(std::string_view /*timeScope*/) {
  const std::string today = entryAt(desk_.computer.localTime(), 0).date;
  std::vector<Entry> best = storedEntries(desk_.files);
  std::erase_if(best, [&](const Entry& entry) { return entry.date != today; });
  std::ranges::sort(best, std::greater(), &Entry::total);
  // Without the minimum, a list of three would be padded to five with blank entries.
  best.resize(std::min(best.size(), totalsShown));

  Sheet sheet{.title = desk_.say(title),
              .message = best.empty() ? desk_.say(noneYet) : "",
              .footnote = desk_.say(onlyHere),
              .buttons = {desk_.closeButton()}};
  for (const Entry& entry : best) {
    // The digits are grouped, so 12500 reads "12,500".
    sheet.rows.push_back({.value = fmt::format("{}", fmt::group_digits(entry.total)), .remark = entry.time});
  }
  desk_.sheets.show(std::move(sheet));
}

}  // namespace platform
