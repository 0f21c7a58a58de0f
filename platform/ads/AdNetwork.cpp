/*
 * Plays ads from a script on a simulated clock. Public calls record state and put delayed work in
 * one task list; Advance moves the clock and hands due tasks to the worker, which fires the ads'
 * events. At most one full-screen show exists at a time, and its id ties delayed reward and close
 * tasks to it. The mutex guards the task list, counters, show, banner list and sink; it is not
 * recursive, so callbacks, Line and Schedule run with it released.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

namespace platform {
namespace {

struct NetworkTexts {
    static constexpr const char* kNoFill = "No fill.";
    static constexpr const char* kLoadError = "Simulated network error.";
    static constexpr const char* kNotReady = "The ad is not ready to be shown.";
    static constexpr const char* kShowFails = "Simulated show failure.";
    static constexpr const char* kBusy = "Another full-screen ad is showing.";
    static constexpr const char* kRewardType = "coins";
    static constexpr double kRewardAmount = 10;
};

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

}  // namespace

AdNetwork::AdNetwork(AdScript script, Mode mode) : script_(std::move(script)), mode_(mode) {}

AdNetwork::~AdNetwork() = default;

void AdNetwork::SetLineSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void AdNetwork::Line(const std::string& text) {
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(mutex_);
        sink = sink_;
    }
    if (sink) sink("ads: " + text + " at " + Seconds(now()));
}

int AdNetwork::loadsStarted(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return loads_[static_cast<size_t>(format)];
}

// A negative delay counts as none. Even then the task waits for a later Advance; the sequence
// number keeps tasks with the same due time in the order they were scheduled.
void AdNetwork::Schedule(double delay, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    tasks_.push_back({now() + std::max(0.0, delay), nextSeq_++, std::move(fn)});
}

// The clock never runs backwards and has its new value before the due tasks run. In lockstep mode
// a task due at 1.2, in a step from 1.0 to 2.0, therefore reads 2.0 as the time. Work that a task
// schedules with no delay waits for a later Advance.
void AdNetwork::Advance(double seconds) {
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        now_.store(now_.load() + std::max(0.0, seconds));
        const double t = now_.load();
        auto split = std::stable_partition(tasks_.begin(), tasks_.end(), [t](const Task& k) { return k.due > t; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
        tasks_.erase(split, tasks_.end());
    }
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (Task& task : due) worker_.Post(std::move(task.run));
    if (mode_ == Mode::Lockstep) worker_.WaitIdle();
}

void AdNetwork::Initialize(std::function<void(const AdapterStatusMap&)> done) {
    AdapterStatusMap adapters = script_.adapters;
    Schedule(script_.initLatency, [done = std::move(done), adapters] {
        if (done) done(adapters);
    });
}

void AdNetwork::LoadFullScreen(AdFormat format, const std::string& adUnitId, FullScreenAd::LoadCallback done) {
    const FormatScript& f = script_[format];
    {
        std::lock_guard lock(mutex_);
        ++loads_[static_cast<size_t>(format)];
    }
    Line(std::string("load ") + AdFormatName(format) + " " + adUnitId);
    // Of the script, only the latency is fixed when the load starts; Loaded reads the rest at
    // completion.
    Schedule(f.latency, [this, format, adUnitId, done = std::move(done)] { Loaded(format, adUnitId, done); });
}

void AdNetwork::Loaded(AdFormat format, const std::string& unit, const FullScreenAd::LoadCallback& done) {
    // The script as it stands when the load completes, so a test may change it in flight.
    FormatScript f;
    uint64_t serial;
    {
        std::lock_guard lock(mutex_);
        f = script_[format];
        serial = ++nextSerial_;
    }
    if (f.fill != AdFill::Fill) {
        // The error lives on this stack frame, so the callback may use the pointer only until it
        // returns.
        AdError error{f.fill == AdFill::NoFill ? NetworkTexts::kNoFill : NetworkTexts::kLoadError};
        Line(std::string("load failed ") + AdFormatName(format) + " " + error.message);
        if (done) done(nullptr, &error);
        return;
    }
    // Expiry counts from the end of the load: loaded at 5 with expiresAfter 3600 gives 3605. An
    // expiresAfter of 0 passes 0 instead of a time.
    const double expires = f.expiresAfter > 0 ? now() + f.expiresAfter : 0.0;
    auto ad = std::make_shared<FullScreenAd>(weak_from_this(), format, unit, f, expires, serial);
    Line(std::string("loaded ") + AdFormatName(format) + " #" + std::to_string(serial));
    if (done) done(ad, nullptr);
}

void AdNetwork::Fail(const std::shared_ptr<FullScreenAd>& ad, const std::string& why) {
    Line(std::string("show failed ") + AdFormatName(ad->format()) + " " + why);
    // The failure event goes through the task list so that it fires on the worker, not inside the
    // show call; the task's shared pointer keeps the ad alive until then.
    Schedule(0, [ad, why] {
        if (!ad->destroyed()) ad->OnAdFullScreenContentFailed.Fire(AdError{why});
    });
}

void AdNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(Reward)> onReward) {
    if (!ad->CanShowAd()) return Fail(ad, NetworkTexts::kNotReady);
    // Marked before the scripted failure and the busy check, so an ad that fails on either stays
    // marked as shown.
    ad->shown_.store(true);
    if (ad->script().showFails) return Fail(ad, NetworkTexts::kShowFails);
    uint64_t id;
    {
        std::lock_guard lock(mutex_);
        if (show_) {
            // Show ids start at 1, so 0 is free to mean that another show holds the screen.
            id = 0;
        } else {
            id = ++nextShow_;
            show_ = Show{ad, std::move(onReward), now(), id, false};
        }
    }
    if (id == 0) return Fail(ad, NetworkTexts::kBusy);
    const FormatScript& f = ad->script();
    Line(std::string("show ") + AdFormatName(ad->format()) + " #" + std::to_string(ad->serial()));
    AdValue paid{f.paidMicros, f.currency};
    Schedule(0, [ad, paid] {
        if (ad->destroyed()) return;
        ad->OnAdFullScreenContentOpened.Fire();
        ad->OnAdImpressionRecorded.Fire();
        ad->OnAdPaid.Fire(paid);
    });
    // Only this timing needs a timer; the after-close reward is decided in Close. If the show ends
    // earlier, the id no longer matches and GrantReward does nothing.
    if (ad->format() == AdFormat::Rewarded && f.reward == RewardTiming::BeforeClose) {
        Schedule(AdScriptDefaults::kRewardAfter, [this, id] { GrantReward(id, false); });
    }
    // A negative value schedules no close, so the ad stays until the player closes it.
    if (f.autoCloseAfter >= 0) Schedule(f.autoCloseAfter, [this, id] { Close(id); });
}

// The rewarded flag is set under the lock before the callback runs, so a show is granted once. A
// scripted duplicate calls the callback twice within that single grant.
void AdNetwork::GrantReward(uint64_t showId, bool afterClose) {
    std::function<void(Reward)> onReward;
    int times = 1;
    {
        std::lock_guard lock(mutex_);
        if (!show_ || show_->id != showId || show_->rewarded) return;
        show_->rewarded = true;
        onReward = show_->onReward;
        if (show_->ad->script().duplicateReward) times = 2;
    }
    (void)afterClose;
    Line("reward");
    for (int i = 0; i < times && onReward; ++i) onReward(Reward{NetworkTexts::kRewardAmount, NetworkTexts::kRewardType});
}

// A close whose id is out of date does nothing: if the player closes show 1 and show 2 opens, the
// automatic close of show 1 finds id 2 and returns.
void AdNetwork::Close(uint64_t showId) {
    std::shared_ptr<FullScreenAd> ad;
    bool earnedLate = false;
    {
        std::lock_guard lock(mutex_);
        if (!show_ || show_->id != showId) return;
        ad = show_->ad;
        earnedLate = ad->format() == AdFormat::Rewarded && ad->script().reward == RewardTiming::AfterClose &&
                     now() - show_->shownAt >= AdScriptDefaults::kRewardAfter;
    }
    // GrantReward needs show_ still set, so it comes before the reset; the closed event follows
    // both, when a new show can already start.
    if (earnedLate) GrantReward(showId, true);
    {
        std::lock_guard lock(mutex_);
        show_.reset();
    }
    Line(std::string("close ") + AdFormatName(ad->format()) + " #" + std::to_string(ad->serial()));
    if (!ad->destroyed()) ad->OnAdFullScreenContentClosed.Fire();
}

std::optional<AdNetwork::Showing> AdNetwork::showing() const {
    std::lock_guard lock(mutex_);
    if (!show_) return std::nullopt;
    Showing s;
    s.format = show_->ad->format();
    s.adUnitId = show_->ad->adUnitId();
    s.seconds = now() - show_->shownAt;
    s.closeAllowed = s.seconds >= AdScriptDefaults::kCloseAllowedAfter;
    s.rewardEarned = show_->rewarded;
    return s;
}

bool AdNetwork::RequestClose() {
    auto s = showing();
    if (!s || !s->closeAllowed) return false;
    uint64_t id;
    {
        std::lock_guard lock(mutex_);
        id = show_->id;
    }
    Schedule(0, [this, id] { Close(id); });
    return true;
}

void AdNetwork::ClickFullScreen() {
    std::shared_ptr<FullScreenAd> ad;
    {
        std::lock_guard lock(mutex_);
        if (show_) ad = show_->ad;
    }
    if (!ad) return;
    Schedule(0, [ad] {
        if (!ad->destroyed()) ad->OnAdClicked.Fire();
    });
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(weak_from_this(), adUnitId, size, position);
    std::lock_guard lock(mutex_);
    // The network holds banners weakly: the caller's pointer keeps one alive, and dead entries are
    // dropped here on each creation.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

void AdNetwork::LoadBanner(const std::shared_ptr<BannerView>& banner) {
    const FormatScript& f = script_[AdFormat::Banner];
    {
        std::lock_guard lock(mutex_);
        ++loads_[static_cast<size_t>(AdFormat::Banner)];
    }
    Line("load banner " + banner->adUnitId());
    std::weak_ptr<BannerView> weak = banner;
    // Unlike a full-screen load, a banner load fixes its fill and refresh interval at the start.
    const AdFill fill = f.fill;
    const float refresh = f.refreshEvery;
    Schedule(f.latency, [this, weak, fill, refresh] {
        auto b = weak.lock();
        if (!b || b->destroyed()) return;
        if (fill != AdFill::Fill) {
            Line("load failed banner");
            b->OnBannerAdLoadFailed.Fire(AdError{fill == AdFill::NoFill ? NetworkTexts::kNoFill : NetworkTexts::kLoadError});
            return;
        }
        BannerLoaded(weak, refresh);
    });
}

void AdNetwork::BannerLoaded(const std::weak_ptr<BannerView>& weak, float refreshEvery) {
    auto b = weak.lock();
    if (!b || b->destroyed()) return;
    b->loaded_.store(true);
    Line("loaded banner");
    const FormatScript f = script_[AdFormat::Banner];
    b->OnBannerAdLoaded.Fire();
    b->OnAdPaid.Fire(AdValue{f.paidMicros, f.currency});
    // Each refresh schedules the next, so with an interval of 30 a load completed at 1 comes back
    // at 31. The chain ends once the banner is destroyed or released, and refreshes do not add to
    // loadsStarted.
    if (refreshEvery > 0) Schedule(refreshEvery, [this, weak, refreshEvery] { BannerLoaded(weak, refreshEvery); });
}

// Of several eligible banners, the one created first wins.
std::shared_ptr<BannerView> AdNetwork::visibleBanner() const {
    std::lock_guard lock(mutex_);
    for (const auto& weak : banners_) {
        auto b = weak.lock();
        if (b && b->loaded() && b->visible() && !b->destroyed()) return b;
    }
    return nullptr;
}

void AdNetwork::ClickBanner() {
    auto b = visibleBanner();
    if (!b) return;
    std::weak_ptr<BannerView> weak = b;
    Schedule(0, [weak] {
        if (auto banner = weak.lock(); banner && !banner->destroyed()) banner->OnAdClicked.Fire();
    });
}

void AdNetwork::SetAppState(AppState state) {
    Line(std::string("app ") + AppStateName(state));
    Schedule(0, [this, state] { appStateChanged.Fire(state); });
}

}  // namespace platform
