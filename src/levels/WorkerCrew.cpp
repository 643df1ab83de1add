// The helpers sleep between batches; a batch wakes them all, and the caller waits for the last one.
#include "levels/WorkerCrew.h"

#include <algorithm>

namespace vg {

WorkerCrew::WorkerCrew(int threadCount) {
#if defined(__cpp_lib_jthread)
    size_ = std::max(1, threadCount);
    for (int worker = 1; worker < size_; ++worker) helpers_.emplace_back([this, worker] { Serve(worker); });
#else
    static_cast<void>(threadCount);
#endif
}

WorkerCrew::~WorkerCrew() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that no helper misses it between testing its condition and
        // falling asleep. The jthreads, declared last, are joined before the mutex they use is
        // destroyed.
        closing_ = true;
    }
    started_.notify_all();
}

void WorkerCrew::RunBatch(int count, const Job& job) {
    if (size_ == 1 || count <= 1) {
        for (int index = 0; index < count; ++index) job(0, index);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        nextIndex_.store(0);
        // Every helper counts, even when jobs are fewer, since each reports once per batch.
        // Waiting for zero keeps a late helper from meeting the next batch's fields half changed.
        helpersBusy_ = size_ - 1;
        ++batch_;
    }
    started_.notify_all();
    TakeJobs(0);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return helpersBusy_ == 0; });
    job_ = nullptr;
}

void WorkerCrew::Serve(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // The batch number, unlike the notification, is not lost on a helper that was not yet
            // waiting.
            started_.wait(lock, [this, seen] { return closing_ || batch_ != seen; });
            if (closing_) return;
            seen = batch_;
        }
        TakeJobs(worker);
        {
            const std::lock_guard lock(mutex_);
            --helpersBusy_;
        }
        finished_.notify_one();
    }
}

void WorkerCrew::TakeJobs(int worker) {
    // The atomic increment hands each index to one worker; the counter runs past count_ at the
    // end.
    for (int index = nextIndex_++; index < count_; index = nextIndex_++) (*job_)(worker, index);
}

}  // namespace vg
