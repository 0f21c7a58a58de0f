#pragma once
// The simulated ad network behind the SDK classes. It keeps its own clock,
// advanced by the main thread once per frame, and runs every callback on a
// real worker thread. In lockstep mode each advance waits for the worker, so
// runs are deterministic; free-running mode does not wait (stress tests).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/core/WorkerThread.h"

namespace platform {

class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
public:
    enum class Mode { Lockstep, FreeRunning };

    explicit AdNetwork(AdScript script = AdScript::TestAds(-1.f), Mode mode = Mode::Lockstep);
    ~AdNetwork();

    // Main thread, between calls: the script for the loads and shows to come.
    AdScript& script() { return script_; }
    Mode mode() const { return mode_; }

    // Main thread, once per frame, in real (unscaled) seconds.
    void Advance(double seconds);
    double now() const { return now_.load(); }
    // Blocks until the worker has run everything handed to it.
    void WaitIdle() { worker_.WaitIdle(); }
    bool OnWorker() const { return worker_.OnWorker(); }

    // What the SDK classes call.
    void Initialize(std::function<void(const AdapterStatusMap&)> done);
    void LoadFullScreen(AdFormat format, const std::string& adUnitId, FullScreenAd::LoadCallback done);
    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(Reward)> onReward);
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position);
    void LoadBanner(const std::shared_ptr<BannerView>& banner);

    // The full-screen ad on screen, for the window overlay and the pause.
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        double seconds = 0;  // on screen so far
        bool closeAllowed = false;
        bool rewardEarned = false;
    };
    std::optional<Showing> showing() const;
    bool fullScreenShowing() const { return showing().has_value(); }
    // The player's close (button or Escape); false while closing is not allowed.
    bool RequestClose();
    void ClickFullScreen();
    // The banner the window draws, if one is loaded and shown.
    std::shared_ptr<BannerView> visibleBanner() const;
    void ClickBanner();

    // The application itself leaves or returns (the phone's home button).
    void SetAppState(AppState state);
    AdEvent<AppState> appStateChanged;

    // One "ads:" line per load, show, reward and close (the headless runner prints them).
    void SetLineSink(std::function<void(const std::string&)> sink);

    // How many loads of each format were started (tests).
    int loadsStarted(AdFormat format) const;

private:
    struct Task {
        double due;
        uint64_t seq;
        std::function<void()> run;
    };
    struct Show {
        std::shared_ptr<FullScreenAd> ad;
        std::function<void(Reward)> onReward;
        double shownAt = 0;
        uint64_t id = 0;
        bool rewarded = false;
    };

    void Schedule(double delay, std::function<void()> fn);
    void Line(const std::string& text);
    void Close(uint64_t showId);
    void GrantReward(uint64_t showId, bool afterClose);
    void Fail(const std::shared_ptr<FullScreenAd>& ad, const std::string& why);
    void Loaded(AdFormat format, const std::string& unit, const FullScreenAd::LoadCallback& done);
    void BannerLoaded(const std::weak_ptr<BannerView>& banner, float refreshEvery);

    AdScript script_;
    Mode mode_;
    std::atomic<double> now_{0};
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    uint64_t nextSeq_ = 0;
    uint64_t nextSerial_ = 0;
    uint64_t nextShow_ = 0;
    std::optional<Show> show_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::array<int, 4> loads_{};
    std::function<void(const std::string&)> sink_;
    WorkerThread worker_;  // last: joined before the rest goes
};

}  // namespace platform
