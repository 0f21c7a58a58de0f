/*
 * Stores each reporting call as a record in arrival order, under one mutex that also guards the
 * flags. The reporting methods take the lock, build a record with Make and pass it to Add, which
 * stamps it with the current initialisation state. Calls made before initialisation are kept too,
 * with initialized false. Readers get copies.
 */
#include "platform/analytics/RecordingAnalyticsService.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Log.h"

namespace platform {
namespace {

AnalyticsRecord Make(AnalyticsCall call, std::string_view name = {}) {
    AnalyticsRecord r;
    r.call = call;
    r.name = std::string(name);
    return r;
}

}  // namespace

// Does not lock for itself: the mutex is not recursive, so locking here would deadlock its
// callers. It overwrites whatever initialized value the record came with.
void RecordingAnalyticsService::Add(AnalyticsRecord record) {
    // Caller holds the lock.
    record.initialized = initialized_;
    records_.push_back(std::move(record));
}

void RecordingAnalyticsService::Initialize(const AnalyticsSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the checks, so repeated and refused attempts show up too. The call that
    // succeeds therefore carries initialized false, and the next record is the first with true.
    // Only the game key is stored, not the secret.
    Add(Make(AnalyticsCall::Initialize, settings.gameKey));
    if (initialized_) return;  // several start-up steps initialise; the first one counts
    // A refusal leaves initialized_ false, so a later call with both keys still succeeds.
    if (settings.gameKey.empty() || settings.secretKey.empty()) {
        // Keys are optional configuration: without them the game runs,
        // unrecorded. Said once, however many start-up steps ask.
        if (!reportedMissingKeys_) Log::Info("Analytics: game key or secret key missing, not initialised");
        reportedMissingKeys_ = true;
        return;
    }
    initialized_ = true;
    Log::Info("Analytics: initialised");
}

bool RecordingAnalyticsService::isInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}

void RecordingAnalyticsService::StartSession() {
    std::lock_guard<std::mutex> lock(mutex_);
    Add(Make(AnalyticsCall::StartSession));
    // Not tied to initialisation: the flag follows the last start or end call.
    sessionOpen_ = true;
}

void RecordingAnalyticsService::EndSession() {
    std::lock_guard<std::mutex> lock(mutex_);
    Add(Make(AnalyticsCall::EndSession));
    sessionOpen_ = false;
}

void RecordingAnalyticsService::DesignEvent(std::string_view eventId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Add(Make(AnalyticsCall::DesignEvent, eventId));
}

void RecordingAnalyticsService::DesignEvent(std::string_view eventId, float value) {
    std::lock_guard<std::mutex> lock(mutex_);
    AnalyticsRecord r = Make(AnalyticsCall::DesignEvent, eventId);
    r.value = value;
    Add(std::move(r));
}

void RecordingAnalyticsService::AdEvent(AdAction action, AdType type, std::string_view network,
                                        std::string_view placement) {
    std::lock_guard<std::mutex> lock(mutex_);
    AnalyticsRecord r = Make(AnalyticsCall::AdEvent);
    r.adAction = action;
    r.adType = type;
    r.network = std::string(network);
    r.placement = std::string(placement);
    Add(std::move(r));
}

std::vector<AnalyticsRecord> RecordingAnalyticsService::records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

// Filters under the lock and keeps the call order.
std::vector<AnalyticsRecord> RecordingAnalyticsService::RecordsOf(AnalyticsCall call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<AnalyticsRecord> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [call](const AnalyticsRecord& r) { return r.call == call; });
    return out;
}

bool RecordingAnalyticsService::sessionOpen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessionOpen_;
}

// Clears reportedMissingKeys_ as well, so the missing-keys line can be logged again.
void RecordingAnalyticsService::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
    initialized_ = false;
    sessionOpen_ = false;
    reportedMissingKeys_ = false;
}

void RecordingAnalyticsService::SubscribeAdImpressionRevenue(std::string_view adUnitId, const void* /*ad*/) {
    std::lock_guard<std::mutex> lock(mutex_);
    Add(Make(AnalyticsCall::AdRevenueSubscription, adUnitId));
}

}  // namespace platform
