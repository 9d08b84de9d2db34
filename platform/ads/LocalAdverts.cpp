/*
 * Queues load requests, gives each a card after a delay, then times the advert on screen until the
 * player closes it. The worker thread or update() takes requests one at a time, stores a card
 * under the advert's number and posts Loaded; show() then collects that card. The mutex guards
 * what the worker shares: the queue, the cards and the stop flag. The worker never touches the
 * advert on screen, whose results go out as EarnedReward from update() and Closed from
 * closeByUser().
 */
#include "platform/ads/LocalAdverts.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/ads/AdvertEvents.h"

namespace tint {

LocalAdverts::LocalAdverts(double loadDelaySeconds, Loading loading)
    : loadDelay_(loadDelaySeconds), loading_(loading) {
    if (loading_ == Loading::OnAThread) worker_ = std::thread([this] { work(); });
}

LocalAdverts::~LocalAdverts() {
    if (!worker_.joinable()) return;
    {
        // Set under the mutex, so the worker cannot test the flag, miss the wake-up and then sleep
        // for good while join() waits.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

AdvertCard LocalAdverts::cardFor(int number) {
    static const AdvertCard cards[] = {
        {"skin_300", "New skins in the shop\nНовые скины в магазине",
         "Play, cross doors and watch adverts to unlock them\nИграй, проходи двери и открывай их"},
        {"level_harder_current", "Three harder series\nТри сложные серии",
         "A new harder level for every five classic wins\nНовый сложный уровень за каждые пять побед"},
        {"clock", "Missions: 75 seconds, three lives\nМиссии: 75 секунд и три жизни",
         "How many stages can you clear?\nСколько этапов ты пройдёшь?"},
    };
    // Numbers 0, 1, 2, 3 give cards 0, 1, 2 and 0 again; the 3 must match the array's length.
    return cards[number % 3];
}

void LocalAdverts::load(const AdvertRequest& request, AdvertEvents& events) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({request, &events});
    }
    wake_.notify_all();
}

// The network's side: each request takes a moment, then its card is ready.
void LocalAdverts::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = jobs_.front();
        jobs_.pop_front();
        // The wait releases the mutex, so load() and show() are not held up by the delay. It
        // returns true only on stopping, and the job in hand is then dropped with no event.
        if (wake_.wait_for(lock, std::chrono::duration<double>(loadDelay_), [this] { return stopping_; }))
            return;
        finishLoad(job);
    }
}

// Called with the mutex held (or with no worker at all).
void LocalAdverts::finishLoad(const Job& job) {
    // Stored before Loaded is posted, because the code that handles the event may call show() at
    // once and look for the card.
    cards_[job.request.advert] = cardFor(loadsDone_++);
    job.events->post({AdvertEvent::Type::Loaded, job.request.advert, {}, {}});
}

// The same queue as the worker's: one request at a time, each taking the delay.
void LocalAdverts::loadInUpdate(double realSeconds) {
    loadWaited_ += realSeconds;
    // With a 0.4 s delay and two jobs, one update of 1.0 s finishes both: 1.0 falls to 0.6, then
    // to 0.2.
    while (!jobs_.empty() && loadWaited_ >= loadDelay_) {
        loadWaited_ -= loadDelay_;
        Job job = jobs_.front();
        jobs_.pop_front();
        finishLoad(job);
    }
    // Idle time must not count towards the next request.
    if (jobs_.empty()) loadWaited_ = 0;
}

void LocalAdverts::show(int advert, AdvertKind kind, AdvertEvents& events) {
    Shown shown;
    shown.advert = advert;
    shown.kind = kind;
    shown.events = &events;
    {
        std::lock_guard lock(mutex_);
        auto found = cards_.find(advert);
        shown.card = found != cards_.end() ? found->second : cardFor(0);
        if (found != cards_.end()) cards_.erase(found);
    }
    shown_ = shown;
}

void LocalAdverts::update(double realSeconds) {
    if (loading_ == Loading::InUpdate) loadInUpdate(realSeconds);
    if (!shown_) return;
    shown_->seconds += realSeconds;
    if (shown_->kind != AdvertKind::Rewarded || shown_->rewarded || shown_->seconds < kRewardedSeconds)
        return;
    shown_->rewarded = true;
    shown_->events->post({AdvertEvent::Type::EarnedReward, shown_->advert, {}, {}});
}

bool LocalAdverts::closable() const {
    if (!shown_) return false;
    // Closing a rewarded advert early is allowed; it pays nothing.
    return shown_->kind == AdvertKind::Rewarded || shown_->seconds >= kInterstitialLockSeconds;
}

int LocalAdverts::secondsLeft() const {
    if (!shown_) return 0;
    double total = shown_->kind == AdvertKind::Rewarded ? kRewardedSeconds : kInterstitialLockSeconds;
    // Rounded up: after 4.2 of 5 seconds it says 1, and 0 appears only once the time is over.
    return std::max(0, static_cast<int>(std::ceil(total - shown_->seconds)));
}

std::string LocalAdverts::footer() const {
    if (!shown_) return {};
    std::string left = std::to_string(secondsLeft());
    if (shown_->kind == AdvertKind::Rewarded)
        return shown_->rewarded ? "Reward earned: close to go on\nНаграда получена: закрой, чтобы продолжить"
                                : "Reward in " + left + " s\nНаграда через " + left + " с";
    return closable() ? "Close to go on\nЗакрой, чтобы продолжить"
                      : "You can close it in " + left + " s\nЗакрыть можно через " + left + " с";
}

bool LocalAdverts::closeByUser() {
    if (!closable()) return false;
    // Posted before the reset, which discards the queue pointer and advert number used here.
    shown_->events->post({AdvertEvent::Type::Closed, shown_->advert, {}, {}});
    shown_.reset();
    return true;
}

}  // namespace tint
