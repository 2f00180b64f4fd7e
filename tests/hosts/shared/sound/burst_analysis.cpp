#include "burst_analysis.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>

namespace {

struct Run {
  int sign;  // 0: silence
  std::size_t first;
  std::size_t length;
};

int signOf(std::int16_t sample) { return (sample > 0) - (sample < 0); }

// Consecutive samples of one sign. A lone zero where the wave passes through
// it (an edge in the middle of a sample) joins the run before it; two or
// more zeros in a row are silence.
std::vector<Run> signRuns(std::span<const std::int16_t> samples) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    int sign = signOf(samples[i]);
    bool loneZero =
        sign == 0 && (i + 1 == samples.size() || samples[i + 1] != 0) && (i == 0 || samples[i - 1] != 0);
    if (!runs.empty() && (runs.back().sign == sign || (loneZero && runs.back().sign != 0)))
      ++runs.back().length;
    else
      runs.push_back({sign, i, 1});
  }
  return runs;
}

// The half periods of one square wave are all alike, give or take a sample.
bool alike(std::size_t a, std::size_t b) {
  std::size_t difference = a > b ? a - b : b - a;
  return difference <= std::max<std::size_t>(2, std::max(a, b) / 10);
}

using Group = std::vector<Run>;

std::vector<Group> groupAlikeRuns(const std::vector<Run>& runs) {
  std::vector<Group> groups;
  for (const Run& run : runs) {
    bool joins = !groups.empty() && (groups.back().back().sign == 0) == (run.sign == 0) &&
                 (run.sign == 0 || alike(groups.back().back().length, run.length));
    if (joins)
      groups.back().push_back(run);
    else
      groups.push_back({run});
  }
  return groups;
}

std::size_t typicalRun(const Group& group) { return group[group.size() / 2].length; }
bool isSilence(const Group& group) { return group.front().sign == 0; }

// A lone run unlike its neighbours is a half period cut short: where a tone
// starts or stops, or a fade into silence. It belongs to the neighbouring
// tone whose half periods are the shortest that are still as long as it.
std::vector<Group> joinPartialRuns(std::vector<Group> groups) {
  for (std::size_t i = 0; i < groups.size();) {
    if (groups[i].size() != 1 || isSilence(groups[i])) {
      ++i;
      continue;
    }
    std::size_t length = groups[i].front().length;
    std::optional<std::size_t> home;
    for (std::size_t neighbour : {i - 1, i + 1}) {
      if (neighbour >= groups.size() || isSilence(groups[neighbour]) || groups[neighbour].size() == 1)
        continue;
      bool fits = typicalRun(groups[neighbour]) + 2 >= length;
      if (!home || (fits && (typicalRun(groups[*home]) + 2 < length ||
                             typicalRun(groups[neighbour]) < typicalRun(groups[*home]))))
        home = neighbour;
    }
    if (!home) {
      ++i;
      continue;
    }
    Group& target = groups[*home];
    target.insert(*home < i ? target.end() : target.begin(), groups[i].front());
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return groups;
}

// The inner half periods, leaving out the partial ones at the ends.
int hertzOf(const Group& group, int sampleRate) {
  auto first = group.begin();
  auto last = group.end();
  if (group.size() >= 3) {
    ++first;
    --last;
  }
  std::size_t samples = std::accumulate(first, last, std::size_t{0},
                                        [](std::size_t sum, const Run& run) { return sum + run.length; });
  double halfPeriod = static_cast<double>(samples) / static_cast<double>(last - first);
  return static_cast<int>(std::lround(sampleRate / (2.0 * halfPeriod)));
}

}  // namespace

std::vector<Burst> splitIntoBursts(std::span<const std::int16_t> samples, int sampleRate) {
  std::vector<Burst> bursts;
  for (const Group& group : joinPartialRuns(groupAlikeRuns(signRuns(samples)))) {
    std::size_t length = group.back().first + group.back().length - group.front().first;
    bursts.push_back({isSilence(group) ? 0 : hertzOf(group, sampleRate), group.front().first, length});
  }
  return bursts;
}

std::vector<std::int16_t> readRawSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
  return samples;
}
