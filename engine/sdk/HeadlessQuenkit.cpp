/*
 * Answers SDK requests in memory. Ad and privacy calls put their callback in a pending queue, with
 * ad outcomes fixed at request time, and the next Tick runs that queue in request order, then
 * trims history and finishes initialisation when due. Analytics notices are stamped with the
 * current frame, written to the log file if one is open, and kept in memory. Loading a remote
 * configuration or setting a log file replaces the old one only on success.
 */
#include "engine/sdk/HeadlessQuenkit.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/Require.h"

namespace engine {

HeadlessQuenkit::HeadlessQuenkit(int framesUntilInitialized) : initializationFrames(framesUntilInitialized) {
    // Tick raises frame to 1 before it compares, so 1 is the earliest frame that can finish. With
    // 3, the first two Ticks leave it uninitialised.
    Require(framesUntilInitialized >= 1, "Quenkit needs at least one frame to initialise");
}

void HeadlessQuenkit::Tick() {
    ++frame;
    // Calls queued during this Tick wait for the next one.
    std::vector<PendingCall> due = std::exchange(pending, {});
    std::exception_ptr firstError;
    auto guarded = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (...) {
            // Only the first error is kept for the rethrow; later ones are dropped.
            if (!firstError) firstError = std::current_exception();
        }
    };
    // A callback that throws must not cost the others their single call.
    for (PendingCall& item : due) {
        // Marked before the call, so the callback already sees its own request as delivered.
        if (item.adRequest != NoAdRequest) adRequests[item.adRequest].delivered = true;
        if (item.call) guarded(item.call);
    }
    // Runs after the callbacks, so notices they recorded are dropped from memory too. If a
    // callback asked for another ad, its pending index keeps the ad records alive until a Tick
    // whose callbacks queue nothing.
    if (!keepHistory) {
        rewardedButtonsShown.clear();
        analytics.clear();
        // The indices of waiting deliveries point into the requests.
        if (pending.empty()) adRequests.clear();
    }
    if (!initialized && frame >= initializationFrames) {
        initialized = true; // set first, so slots and later subscribers see it
        guarded([this] { initializationFinished.Emit(); });
    }
    // Rethrown last, so a failing callback cannot hold up trimming or initialisation.
    if (firstError) std::rethrow_exception(firstError);
}

Subscription HeadlessQuenkit::SubscribeInitializationFinished(std::function<void()> slot) {
    return initializationFinished.Subscribe(std::move(slot));
}

// Remote configuration

Status HeadlessQuenkit::LoadRemoteConfigFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return Status::Fail(Str("Remote configuration \"", path.string(), "\" cannot be read"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Status::Fail(Str("Remote configuration \"", path.string(), "\" cannot be read"));
    Status loaded = LoadRemoteConfigText(text);
    if (!loaded)
        return Status::Fail(Str("Remote configuration \"", path.string(), "\": ", loaded.ErrorMessage()));
    return Status::Success();
}

Status HeadlessQuenkit::LoadRemoteConfigText(std::string_view text) {
    Result<Json> parsed = ParseJson(text);
    if (!parsed) return Status::Fail(parsed.ErrorMessage());
    if (!parsed.Value().is_object())
        return Status::Fail(Str("expected an object of items, got ", JsonTypeName(parsed.Value())));
    // Reached only after both checks. The new object replaces the whole configuration, with no
    // merging, and ends the pointers FindRemoteItem gave out earlier.
    remoteConfig = std::move(parsed).Value();
    return Status::Success();
}

const Json* HeadlessQuenkit::FindRemoteItem(std::string_view key) const {
    // get_ref needs an object; the default value and the check in LoadRemoteConfigText guarantee
    // one.
    for (const auto& [name, item] : remoteConfig.get_ref<const Json::object_t&>())
        if (name == key) return &item;
    return nullptr;
}

// Ads

void HeadlessQuenkit::QueueAd(AdKind kind, std::string_view placement, IgnoreConditions ignoreConditions,
                              AdOutcome outcome, bool result, std::function<void(bool)> onComplete) {
    adRequests.push_back(AdRecord{kind, std::string(placement), ignoreConditions, outcome, false, result});
    std::function<void()> call;
    if (onComplete) call = [callback = std::move(onComplete), result] { callback(result); };
    // Queued even without a callback, because this entry is what marks the record delivered. The
    // index is that of the record just added.
    pending.push_back(PendingCall{std::move(call), adRequests.size() - 1});
}

void HeadlessQuenkit::ShowInterstitial(std::function<void(bool shown)> onComplete,
                                       IgnoreConditions ignoreConditions, std::string_view placement) {
    // Availability beats the script: when not ready, a scripted Completed is recorded as
    // NotAvailable and the callback gets false.
    const AdOutcome outcome = interstitialReady ? interstitialOutcome : AdOutcome::NotAvailable;
    // Closing an interstitial early still counts as shown.
    const bool shown = outcome == AdOutcome::Completed || outcome == AdOutcome::Skipped;
    QueueAd(AdKind::Interstitial, placement, ignoreConditions, outcome, shown, std::move(onComplete));
}

bool HeadlessQuenkit::IsRewardedVideoAvailable(ShowLogs showLogs) const {
    if (showLogs == ShowLogs::Yes)
        Log::Info(Str("Quenkit - rewarded video available: ", rewardedVideoAvailable ? "true" : "false"));
    return rewardedVideoAvailable;
}

void HeadlessQuenkit::ShowRewardedVideo(std::function<void(bool rewarded)> onComplete,
                                        std::string_view placement) {
    const AdOutcome outcome = rewardedVideoAvailable ? rewardedVideoOutcome : AdOutcome::NotAvailable;
    // Only Completed earns the reward, so Skipped reports false here though it counts as shown for
    // an interstitial.
    QueueAd(AdKind::RewardedVideo, placement, IgnoreConditions::No, outcome, outcome == AdOutcome::Completed,
            std::move(onComplete));
}

void HeadlessQuenkit::OnRewardedVideoButtonShown(std::string_view placement) {
    rewardedButtonsShown.emplace_back(placement);
}

// Analytics

void HeadlessQuenkit::SendCustomEvent(std::string_view name, std::optional<EventProperties> properties,
                                      std::optional<std::string> eventType) {
    AnalyticsRecord record;
    record.kind = AnalyticsKind::CustomEvent;
    record.name = name;
    record.properties = std::move(properties);
    record.eventType = std::move(eventType);
    Record(std::move(record));
}

void HeadlessQuenkit::NotifyGameStarted(std::string_view level) {
    AnalyticsRecord record;
    record.kind = AnalyticsKind::GameStarted;
    record.level = level;
    Record(std::move(record));
}

void HeadlessQuenkit::NotifyGameFinished(LevelCompletion completion, int score, std::string_view level) {
    AnalyticsRecord record;
    record.kind = AnalyticsKind::GameFinished;
    record.completed = completion == LevelCompletion::Completed;
    record.score = score;
    record.level = level;
    Record(std::move(record));
}

void HeadlessQuenkit::Record(AnalyticsRecord record) {
    record.frame = frame;
    if (eventLog.is_open() && !eventLogFailed) {
        // Indent -1 keeps the record on one line, and the replace handler swaps invalid UTF-8 for
        // a replacement character instead of throwing.
        eventLog << ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        // Hands each line to the system at once, so a failed write shows in the check below.
        eventLog.flush();
        if (!eventLog) {
            eventLogFailed = true; // said once; the notices stay in memory
            Log::Warning(Str("Quenkit - cannot write the event log \"", eventLogPath.string(), "\""));
        }
    }
    analytics.push_back(std::move(record));
}

Status HeadlessQuenkit::SetEventLogFile(const std::filesystem::path& path) {
    std::error_code ec;
    // A bare file name has no parent, and creating an empty path would report an error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        return Status::Fail(
            Str("Event log \"", path.string(), "\": cannot create its folder: ", ec.message()));
    // Opened in a local first, so a failure leaves the current log untouched; append mode keeps
    // lines already in the file.
    std::ofstream opened(path, std::ios::binary | std::ios::app);
    if (!opened) return Status::Fail(Str("Event log \"", path.string(), "\" cannot be opened for writing"));
    eventLog = std::move(opened);
    eventLogPath = path;
    // Lets Record write again after an earlier log failed.
    eventLogFailed = false;
    return Status::Success();
}

// Store and privacy

std::string HeadlessQuenkit::GetLocalizedPrice(std::string_view productId) const {
    auto it = prices.find(productId);
    return it != prices.end() ? it->second : defaultPrice;
}

void HeadlessQuenkit::SetLocalizedPrice(std::string_view productId, std::string priceText) {
    prices.insert_or_assign(std::string(productId), std::move(priceText));
}

void HeadlessQuenkit::ShowGDPRSettings(std::function<void()> onClose) {
    ++gdprShownCount;
    // The headless screen closes at once; the caller hears of it on the next Tick.
    pending.push_back(PendingCall{std::move(onClose), NoAdRequest});
}

// Debug screen

void HeadlessQuenkit::AddDebugPage(std::unique_ptr<QuenkitDebugPage> page) {
    Require(page != nullptr, "Quenkit::AddDebugPage needs a page");
    debugPages.push_back(DebugPageSlot{std::move(page), nullptr});
}

std::vector<std::string> HeadlessQuenkit::DebugPageTitles() const {
    std::vector<const QuenkitDebugPage*> ordered;
    for (const DebugPageSlot& slot : debugPages)
        ordered.push_back(slot.page.get());
    // Sorts a list of pointers, so debugPages keeps its adding order. Pages A, B, C with order 2,
    // 1, 1 come out as B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QuenkitDebugPage* a, const QuenkitDebugPage* b) {
                         return a->OrderIndex() < b->OrderIndex();
                     });
    std::vector<std::string> titles;
    for (const QuenkitDebugPage* page : ordered)
        titles.push_back(page->Title());
    return titles;
}

QuenkitDebugScreen& HeadlessQuenkit::OpenDebugPage(std::string_view title) {
    // With equal titles the page added first wins, whatever its order index.
    auto slot = std::find_if(debugPages.begin(), debugPages.end(),
                             [&](const DebugPageSlot& s) { return s.page->Title() == title; });
    Require(slot != debugPages.end(), [&] { return Str("no Quenkit debug page titled \"", title, "\""); });
    // The old screen goes first, so actions the page kept from it stop at once.
    slot->screen.reset();
    // The slot owns the screen, so the returned reference holds until this page is opened again or
    // the SDK object goes away.
    slot->screen = std::make_unique<QuenkitDebugScreen>();
    slot->page->SetupScreen(*slot->screen);
    return *slot->screen;
}

} // namespace engine
