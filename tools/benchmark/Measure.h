// What the benchmark's parts share: a figure, and the means to take one on a busy computer.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

// A cost over its yardstick. Both are taken in one run, so the ratio holds on any computer.
struct Ratio {
  std::string what{};
  double cost = 0;
  double yardstick = 0;
  std::string_view unit = "ms";
  double goal = 0;
};

template <class Work>
double millisecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> samples) {
  const auto middle = samples.begin() + std::ssize(samples) / 2;
  std::ranges::nth_element(samples, middle);
  return *middle;
}

std::vector<Ratio> measureLaunch();
std::vector<Ratio> measureLogic();
std::vector<Ratio> measureDrawing();
// With a path, an earlier build of the game is measured beside this one in the same run.
std::vector<Ratio> measureWindow(const std::string& earlierGame);

}  // namespace bench
