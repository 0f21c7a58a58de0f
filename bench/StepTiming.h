#pragma once
// Timing for the physics benchmarks on a shared machine: every step is timed
// on its own (steady clock, cheap to read), and of several runs of the same
// steps each step keeps its fastest time, so a run preempted by another
// process does not count.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Per step, the fastest of the runs folded in so far.
class BestSteps {
public:
    void Fold(const std::vector<double>& run) {
        if (best_.empty()) {
            best_ = run;
            return;
        }
        size_t n = std::min(best_.size(), run.size());
        best_.resize(n);
        for (size_t i = 0; i < n; ++i) best_[i] = std::min(best_[i], run[i]);
    }
    // Mean of the fastest times, the first step (which builds the world) left out.
    double MeanSeconds() const {
        if (best_.size() < 2) return 0.0;
        double sum = 0.0;
        for (size_t i = 1; i < best_.size(); ++i) sum += best_[i];
        return sum / static_cast<double>(best_.size() - 1);
    }

private:
    std::vector<double> best_;
};

}  // namespace bench
