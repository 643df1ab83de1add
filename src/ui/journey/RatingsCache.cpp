// One worker with one analysis workspace, whose memory is paid for once; the window's thread never waits on it, and
// learns each rating from a queued call.
#include "journey/RatingsCache.h"

#include "analysis/PuzzleAnalysis.h"
#include "solver/Solver.h"

namespace vg::ui {

RatingsCache::RatingsCache(QObject* parent) : QObject(parent), worker_(QThread::create([this] { Work(); })) {
    worker_->start(QThread::LowPriority);
}

RatingsCache::~RatingsCache() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    worker_->wait();
    delete worker_;
}

std::optional<LevelRating> RatingsCache::RatingOf(const std::string& key) const {
    const auto found = known_.find(key);
    return found == known_.end() ? std::nullopt : found->second;
}

void RatingsCache::Ask(const std::vector<RatingJob>& jobs) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ -= static_cast<int>(jobs_.size());
        jobs_.clear();
        for (const RatingJob& job : jobs) {
            if (Knows(job.key)) continue;
            jobs_.push_back(job);
            ++waiting_;
        }
    }
    wake_.notify_one();
}

// A labyrinth the solver refuses (no hero, several exits) has no rating, as it has no escape.
void RatingsCache::Work() {
    AnalysisWorkspace workspace;
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        const RatingJob job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::optional<LevelRating> rating;
        if (!RefuseUnsolvable(*job.board, job.dims)) {
            const PuzzleAnalysis analysis = workspace.Analyse(*job.board, job.dims);
            if (analysis.rating && analysis.figures.escape) {
                rating = LevelRating{*analysis.rating, *analysis.figures.escape};
            }
        }
        QMetaObject::invokeMethod(
            this, [this, key = job.key, rating] { Deliver(key, rating); }, Qt::QueuedConnection);
    }
}

void RatingsCache::Deliver(const std::string& key, std::optional<LevelRating> rating) {
    --waiting_;
    known_[key] = rating;
    emit Rated(QString::fromStdString(key));
}

}  // namespace vg::ui
