/*
 * Simulates an ad SDK in memory, with one slot per format in a shared state. A load moves an idle
 * slot to Loading and queues a timed answer, which the pump delivers later as Ready or back to
 * Idle, along with a callback. Show takes a ready full-screen ad to Showing and closing returns it
 * to Idle, whereas a view stays Ready and is only made visible or hidden. Slots are updated before
 * listeners are called, because a listener may call straight back into the SDK. The account key
 * must be set before Initialize.
 */
#include "packages/ads/AdSdk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace kage {
namespace {

constexpr const char* kNetworkName = "SimulatedNetwork";
// Slack for rounding, so an answer that misses its due time by a hair runs in this pump and not
// the next.
constexpr double kTimeEpsilon = 1e-6;

enum class SlotState { Idle, Loading, Ready, Showing };

std::string_view SlotStateName(SlotState state) {
    switch (state) {
        case SlotState::Idle:
            return "idle";
        case SlotState::Loading:
            return "loading";
        case SlotState::Ready:
            return "ready";
        case SlotState::Showing:
            return "showing";
    }
    return "idle";
}

// The one ad of a format.
struct Slot {
    SlotState state = SlotState::Idle;
    std::string adUnit;
    bool requested = false;   // a load was asked for (full-screen) or the view was created
    uint64_t loadTicket = 0;  // the pending answer that may still complete this load
    bool failNextLoad = false;
    bool failNextDisplay = false;
    bool visible = false;  // ad views only
    ScreenAnchor position = ScreenAnchor::TopLeft;
    std::string placement;
};

struct Timed {
    double due;
    uint64_t order;
    std::function<void()> work;
};

struct SdkState {
    AdSdkSettings settings;
    // The ready switch outlives a later Configure: a driver script may set it before the
    // boot scene's ad manager reads the settings file.
    std::array<std::optional<bool>, kAdFormats.size()> fillOverride;
    std::string sdkKey;
    bool initialized = false;
    std::array<Slot, kAdFormats.size()> slots;
    std::array<AdCallbacks, kAdFormats.size()> callbacks;
    std::vector<Timed> timed;
    uint64_t order = 0;
    // True while a Pump waits in the queue, so several answers scheduled in one frame post it
    // once.
    bool pumpPosted = false;
    int debuggerOpenings = 0;
};

SdkState& State() {
    static SdkState state;
    return state;
}

Slot& SlotOf(AdFormat format) {
    // The enum values 0 to 4 double as indexes. The per-format arrays take their size from
    // kAdFormats, so a new format must be added there too.
    return State().slots[static_cast<size_t>(format)];
}

bool HasFill(AdFormat format) {
    const auto& s = State();
    const auto i = static_cast<size_t>(format);
    // The driver's ready switch wins over the settings file, whether it says true or false.
    return s.fillOverride[i].value_or(s.settings.fill[i]);
}

// Answers run from the frame loop: one pump on the main-thread queue per frame while any
// answer is pending, running those whose real time has come.
void Pump();

void EnsurePump() {
    auto& s = State();
    if (s.pumpPosted || s.timed.empty()) return;
    s.pumpPosted = true;
    MainThreadQueue::Post(Pump);
}

void Pump() {
    auto& s = State();
    // Cleared before the answers run, so a listener that schedules more work can post the next
    // pump itself.
    s.pumpPosted = false;
    const double now = Time::realtimeSinceStartup + kTimeEpsilon;
    auto firstLater = std::stable_partition(s.timed.begin(), s.timed.end(),
                                            [&](const Timed& t) { return t.due <= now; });
    // The due answers are moved out first: running one may call Schedule, which grows the list and
    // would invalidate iterators into it.
    std::vector<Timed> due(std::make_move_iterator(s.timed.begin()),
                           std::make_move_iterator(firstLater));
    s.timed.erase(s.timed.begin(), firstLater);
    // Equal due times run in the order they were scheduled. An Initialize followed by a load with
    // a delay of 0, both at the same clock time, is thus finished before the load is judged.
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : due) t.work();
    // Keeps the pump going for answers that are not due yet; with an empty list it stops until the
    // next Schedule.
    EnsurePump();
}

void Schedule(double delaySeconds, std::function<void()> work) {
    auto& s = State();
    s.timed.push_back({Time::realtimeSinceStartup + delaySeconds, ++s.order, std::move(work)});
    EnsurePump();
}

AdInfo InfoOf(AdFormat format) {
    const Slot& slot = SlotOf(format);
    return AdInfo{slot.adUnit, std::string(AdFormatName(format)), kNetworkName, slot.placement,
                  State().settings.revenuePerImpression[static_cast<size_t>(format)]};
}

void PayImpression(AdFormat format) {
    AdSdk::Callbacks(format).onRevenuePaid.Invoke(InfoOf(format));
}

void FailLoad(AdFormat format, AdErrorCode code) {
    Slot& slot = SlotOf(format);
    slot.state = SlotState::Idle;
    // Voids an answer that StartLoad may still have pending, as happens when the outcome is forced
    // from outside.
    ++slot.loadTicket;
    // A copy: a listener's reload may write the slot while the callback runs.
    const std::string adUnit = slot.adUnit;
    AdSdk::Callbacks(format).onLoadFailed.Invoke(adUnit, AdError{code, "The ad failed to load"});
}

void SucceedLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    slot.state = SlotState::Ready;
    ++slot.loadTicket;
    AdSdk::Callbacks(format).onLoaded.Invoke(InfoOf(format));
    // Pays for a view made visible while its ad was still loading, when ShowView had no ready ad
    // to pay for.
    if (IsViewFormat(format) && SlotOf(format).visible) PayImpression(format);
}

void FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    const auto& s = State();
    // Judged when the answer comes, not when the load was asked for, so a load requested early
    // still succeeds if initialization finishes in time. Failing here leaves a requested test
    // failure armed for a later load.
    if (!s.initialized) return FailLoad(format, AdErrorCode::NotInitialized);
    if (slot.failNextLoad) {
        // One use only: the next load is judged by fill again.
        slot.failNextLoad = false;
        return FailLoad(format, AdErrorCode::NetworkError);
    }
    if (!HasFill(format)) return FailLoad(format, AdErrorCode::NoFill);
    SucceedLoad(format);
}

void StartLoad(AdFormat format, const std::string& adUnitId) {
    Slot& slot = SlotOf(format);
    slot.requested = true;
    // A slot that is loading, ready or showing keeps its ad and ad unit, and the request raises no
    // callback.
    if (slot.state != SlotState::Idle) return;
    slot.adUnit = adUnitId;
    slot.state = SlotState::Loading;
    // Ties the answer to this load. If it takes ticket 1 and SetReady completes the load early,
    // the ticket becomes 2, and the scheduled answer finds 2 != 1 and does nothing.
    const uint64_t ticket = ++slot.loadTicket;
    Schedule(State().settings.loadSeconds, [format, ticket] {
        if (SlotOf(format).loadTicket == ticket) FinishLoad(format);
    });
}

void FailDisplay(AdFormat format, AdErrorCode code) {
    Slot& slot = SlotOf(format);
    // Other states are left alone: a second Show of the ad on screen fails without ending it, and
    // a pending load goes on.
    if (slot.state == SlotState::Ready) slot.state = SlotState::Idle;  // the ad is used up
    AdSdk::Callbacks(format).onShowFailed.Invoke(AdError{code, "The ad failed to display"},
                                                 InfoOf(format));
}

std::optional<AdFormat> FullscreenOnScreen() {
    // At most one slot can match, because Show refuses to start an ad while another is up.
    for (AdFormat format : kAdFormats) {
        if (SlotOf(format).state == SlotState::Showing) return format;
    }
    return std::nullopt;
}

bool MatchesView(AdFormat format, const std::string& adUnitId) {
    const Slot& slot = SlotOf(format);
    return IsViewFormat(format) && slot.requested && slot.adUnit == adUnitId;
}

}  // namespace

// ---- set-up ----

void AdSdk::Configure(const AdSdkSettings& settings) {
    // Answers already scheduled keep their due time, but fill is looked up when they run and so
    // follows the new settings.
    State().settings = settings;
}

const AdSdkSettings& AdSdk::settings() {
    return State().settings;
}

void AdSdk::Reset() {
    State() = SdkState{};
    // The event is not part of SdkState, so replacing the state would leave its listeners
    // registered.
    onInitialized.RemoveAll();
}

void AdSdk::SetAccountKey(std::string key) {
    State().sdkKey = std::move(key);
}

void AdSdk::Initialize() {
    // Decided at the time of the call: a key set afterwards does not turn this answer into a
    // success. The result itself arrives through the pump.
    const bool success = !State().sdkKey.empty();
    Schedule(0, [success] {
        if (success) State().initialized = true;
        onInitialized.Invoke(success);
    });
}

bool AdSdk::IsInitialized() {
    return State().initialized;
}

// ---- full-screen ads ----

void AdSdk::Load(AdFormat format, const std::string& adUnitId) {
    if (IsViewFormat(format)) return;
    StartLoad(format, adUnitId);
}

bool AdSdk::IsReady(AdFormat format, const std::string& adUnitId) {
    const Slot& slot = SlotOf(format);
    return !IsViewFormat(format) && slot.state == SlotState::Ready && slot.adUnit == adUnitId;
}

void AdSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                 const std::string&) {
    if (IsViewFormat(format)) return;
    Slot& slot = SlotOf(format);
    // Readiness is tested first, so a show without a loaded ad reports NotReady even while another
    // ad is up.
    if (!IsReady(format, adUnitId)) return FailDisplay(format, AdErrorCode::NotReady);
    if (FullscreenOnScreen()) return FailDisplay(format, AdErrorCode::AnotherAdOnScreen);
    // Reached only by a show that would otherwise succeed; earlier refusals leave the test failure
    // armed.
    if (slot.failNextDisplay) {
        slot.failNextDisplay = false;
        return FailDisplay(format, AdErrorCode::RenderFailed);
    }
    slot.state = SlotState::Showing;
    // Stored before the callbacks, since InfoOf reads the placement from the slot.
    slot.placement = placement;
    Callbacks(format).onShown.Invoke(InfoOf(format));
    PayImpression(format);
}

// ---- ad views ----

void AdSdk::CreateView(AdFormat format, const std::string& adUnitId, ScreenAnchor position) {
    if (!IsViewFormat(format)) return;
    Slot& slot = SlotOf(format);
    // Taken on each call, even when StartLoad ignores the request because the view already has an
    // ad.
    slot.position = position;
    StartLoad(format, adUnitId);
}

void AdSdk::ShowView(AdFormat format, const std::string& adUnitId) {
    // A view that was never created, or a different ad unit, is ignored without a callback.
    if (!MatchesView(format, adUnitId)) return;
    Slot& slot = SlotOf(format);
    // Showing a visible view again pays nothing, while hiding it and showing it again pays for a
    // new impression.
    if (slot.visible) return;
    slot.visible = true;
    if (slot.state == SlotState::Ready) PayImpression(format);
}

void AdSdk::HideView(AdFormat format, const std::string& adUnitId) {
    if (MatchesView(format, adUnitId)) SlotOf(format).visible = false;
}

void AdSdk::OpenDebugger() {
    ++State().debuggerOpenings;
    Debug::Log("Ad SDK: mediation debugger opened");
}

// ---- callbacks ----

AdCallbacks& AdSdk::Callbacks(AdFormat format) {
    return State().callbacks[static_cast<size_t>(format)];
}

// ---- simulation controls ----

void AdSdk::SetReady(AdFormat format, bool ready) {
    State().fillOverride[static_cast<size_t>(format)] = ready;
    Slot& slot = SlotOf(format);
    if (ready) {
        // Completes a waiting load at once, without the checks of FinishLoad. An idle slot gets an
        // ad only if one was requested before, for example after an earlier ad was closed.
        if (slot.state == SlotState::Loading || (slot.state == SlotState::Idle && slot.requested))
            SucceedLoad(format);
        return;
    }
    // Only a loaded ad is withdrawn here. A load still pending fails by itself when its answer
    // finds no fill, and an ad on screen stays.
    if (slot.state == SlotState::Ready) FailLoad(format, AdErrorCode::NoFill);
}

void AdSdk::FailNextLoad(AdFormat format) {
    SlotOf(format).failNextLoad = true;
}

bool AdSdk::FailNextDisplay(AdFormat format) {
    // Views never go through Show, so the flag could not take effect for them.
    if (IsViewFormat(format)) return false;
    SlotOf(format).failNextDisplay = true;
    return true;
}

bool AdSdk::WatchRewarded() {
    if (SlotOf(AdFormat::Rewarded).state != SlotState::Showing) return false;
    Callbacks(AdFormat::Rewarded)
        .onRewardEarned.Invoke(AdReward{"reward", 1}, InfoOf(AdFormat::Rewarded));
    return CloseFullscreenAd();
}

bool AdSdk::CloseFullscreenAd() {
    auto format = FullscreenOnScreen();
    if (!format) return false;
    // Idle before the callback, so a listener can load the next ad from onClosed without StartLoad
    // turning it away.
    SlotOf(*format).state = SlotState::Idle;
    Callbacks(*format).onClosed.Invoke(InfoOf(*format));
    return true;
}

std::optional<AdFormat> AdSdk::FullscreenShowing() { return FullscreenOnScreen(); }

nlohmann::ordered_json AdSdk::StateJson() {
    const auto& s = State();
    nlohmann::ordered_json formats = nlohmann::ordered_json::object();
    for (AdFormat format : kAdFormats) {
        const Slot& slot = SlotOf(format);
        nlohmann::ordered_json entry = {{"state", SlotStateName(slot.state)},
                                        {"fill", HasFill(format)}};
        // Only views report "created" and "visible"; for full-screen formats the state says
        // enough.
        if (IsViewFormat(format)) {
            entry["created"] = slot.requested;
            entry["visible"] = slot.visible;
        }
        formats[std::string(AdFormatName(format))] = entry;
    }
    return {{"initialized", s.initialized},
            {"debuggerOpenings", s.debuggerOpenings},
            {"formats", formats}};
}

int AdSdk::debuggerOpenings() {
    return State().debuggerOpenings;
}

}  // namespace kage
