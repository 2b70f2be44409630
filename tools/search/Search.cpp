/*
 * Searches by playing batches of plans and breeding new ones from the best trials so far. Climb
 * keeps those trials ranked, along with the best win and the count of trials; a batch is drawn up
 * in full before the team plays it, and only then do its results change the ranking. A win must
 * first be replayed with small slips, which decides whether it replaces the best one. solve
 * explores until something wins and then spends a further budget on polishing, while solveNear
 * varies one given plan and stops at a win.
 */
#include "search/Search.h"

#include <algorithm>
#include <tuple>

#include "search/Guesser.h"

namespace search {
namespace {

constexpr std::size_t batchSize = 24;
constexpr std::size_t leadsKept = 24;
constexpr std::size_t winsTestedPerBatch = 3;
constexpr float similarPull = 14;

// How many throws a game may have, by the trials spent so far.
struct Allowance {
  int from = 0;
  std::size_t throws = 0;
};
// Sorted by from and starting at 0, so the step back in throwsAllowedAfter lands on an entry: for
// 2700 trials upper_bound finds {3900, 5}, and the step back gives 3 throws.
constexpr std::array<Allowance, 5> allowances{{{0, 1}, {1500, 2}, {2700, 3}, {3900, 5}, {6000, 10}}};

std::size_t throwsAllowedAfter(int trials) {
  return std::prev(std::ranges::upper_bound(allowances, trials, {}, &Allowance::from))->throws;
}

// Of the throws only the last one's pull is compared, so neither plan may be without throws, and
// two plans that differ in earlier throws can still be alike.
bool areAlike(const Plan& a, const Plan& b) {
  return a.pan == b.pan && a.throws.size() == b.throws.size() &&
         length(a.throws.back().pull() - b.throws.back().pull()) < similarPull;
}

// The trials so far, and what is worth remembering of them.
class Climb {
 public:
  Climb(Team& team, const Level& level, std::uint64_t seed)
      : team_(team), level_(level), guesser_(team.survey(level), seed) {}

  int trials() const { return trials_; }
  const std::optional<Solution>& best() const { return best_; }
  // Reads the front of leads_, so at least one plan must have been attempted. The result refers to
  // best_ and must not outlive this Climb.
  Progress progress() const { return {trials_, leads_.front().nearest, best_}; }

  void attempt(std::span<const Plan> plans) {
    std::vector<Trial> trials = play(plans);
    std::ranges::stable_sort(trials, {}, rankOf);
    for (const Trial& trial : std::span(trials).first(std::min(trials.size(), winsTestedPerBatch))) {
      if (trial.won) consider(trial);
    }
    for (Trial& trial : trials) remember(std::move(trial));
  }

  template <class Guess>
  void attemptBatch(Guess guess) {
    std::vector<Plan> plans(batchSize);
    std::ranges::generate(plans, guess);
    attempt(plans);
  }

  Plan varying(const Plan& plan) { return guesser_.nudged(guesser_.chance(0.5f) ? plan : lead()); }

  // Four in ten plans are fresh. The other six split evenly between continuing a lead and nudging
  // it, or are all nudged if the lead has no room for another throw.
  Plan exploring() {
    const std::size_t throws = throwsAllowedAfter(trials_);
    if (leads_.empty() || guesser_.chance(0.4f)) return guesser_.fresh(throws);
    const Plan& plan = lead();
    const bool goOn = plan.throws.size() < throws && guesser_.chance(0.5f);
    return goOn ? guesser_.continued(plan, throws) : guesser_.nudged(plan);
  }

  Plan polishing() {
    const std::size_t throws = best_->plan.throws.size();
    if (guesser_.chance(0.3f)) return guesser_.fresh(std::max<std::size_t>(1, throws - 1));
    const Plan& plan = guesser_.chance(0.4f) ? best_->plan : lead();
    const bool cut = plan.throws.size() > 1 && guesser_.chance(0.4f);
    return guesser_.nudged(cut ? guesser_.shortened(plan) : plan);
  }

 private:
  static std::tuple<bool, std::size_t, float> rankOf(const Trial& trial) {
    // A quick win has had the fewest bounces, which makes it the likeliest to bear a slip.
    if (trial.won) return {false, trial.plan.throws.size(), trial.flight};
    return {true, 0, trial.nearest};
  }

  const Plan& lead() { return leads_[guesser_.favourite(leads_.size())].plan; }

  std::vector<Trial> play(std::span<const Plan> plans) {
    // The slips played by consider are counted here too, so testing a win uses up the same budget
    // as searching.
    trials_ += static_cast<int>(plans.size());
    return team_.play(level_, plans);
  }

  // Only the best of its kind is kept, so that one near miss behind a wall cannot crowd out the rest.
  void remember(Trial trial) {
    const auto rival =
        std::ranges::find_if(leads_, [&](const Trial& t) { return areAlike(t.plan, trial.plan); });
    if (rival != leads_.end()) {
      if (rankOf(*rival) <= rankOf(trial)) return;
      // Erased before the new place is sought, because erasing would invalidate that iterator.
      leads_.erase(rival);
    }
    const auto place = std::ranges::upper_bound(leads_, rankOf(trial), {}, rankOf);
    leads_.insert(place, std::move(trial));
    if (leads_.size() > leadsKept) leads_.pop_back();
  }

  // Fewer throws come first, then bearing more slips, then doing without the pan.
  void consider(const Trial& win) {
    const std::size_t throws = win.plan.throws.size();
    // Turned away before its slips are played, since a plan with more throws cannot replace the
    // best whatever they show.
    if (best_ && (throws > best_->plan.throws.size() || win.plan == best_->plan)) return;
    const auto misses = std::ranges::count(play(slipsOf(win.plan)), false, &Trial::won);
    // Compared from left to right, so (2, 3, false) replaces (2, 3, true); on a tie the older win
    // stays.
    if (best_ && std::tuple(throws, misses, win.plan.pan.has_value()) >=
                     std::tuple(best_->plan.throws.size(), missesOfBest_, best_->plan.pan.has_value())) {
      return;
    }
    best_ = {.plan = win.plan, .flight = win.flight, .steady = misses == 0};
    missesOfBest_ = misses;
  }

  Team& team_;
  Level level_;
  Guesser guesser_;
  std::vector<Trial> leads_;  // the best first
  std::optional<Solution> best_;
  std::ptrdiff_t missesOfBest_ = 0;
  int trials_ = 0;
};

bool isPerfect(const Solution& solution) { return solution.steady && solution.plan.throws.size() == 1; }

}  // namespace

std::optional<Solution> solve(Team& team, const Level& level, const Settings& settings,
                              const std::optional<Plan>& hint) {
  Climb climb(team, level, settings.seed);
  if (hint) climb.attempt({&*hint, 1});
  // The limit is checked between batches only, so the count can run past it.
  while (!climb.best() && climb.trials() < settings.trials) {
    climb.attemptBatch([&] { return climb.exploring(); });
    settings.onProgress(climb.progress());
  }
  const int end = climb.trials() + settings.polish;
  while (climb.best() && !isPerfect(*climb.best()) && climb.trials() < end) {
    climb.attemptBatch([&] { return climb.polishing(); });
    settings.onProgress(climb.progress());
  }
  return climb.best();
}

std::optional<Solution> solveNear(Team& team, const Level& level, const Plan& plan, int trials) {
  Climb climb(team, level, Settings{}.seed);
  climb.attempt({&plan, 1});
  while (!climb.best() && climb.trials() < trials) {
    climb.attemptBatch([&] { return climb.varying(plan); });
  }
  return climb.best();
}

}  // namespace search
