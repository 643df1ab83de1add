// Worker threads that share out the jobs of one batch at a time, the calling thread among them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>
#include <version>

#if defined(__cpp_lib_jthread)
#include <thread>
#endif

namespace vg {

// A batch's job is told its index and the number of the worker that runs it (0 for the calling thread),
// so that each worker can keep memory of its own. Without std::jthread (emscripten's build without
// threads) the calling thread alone runs every job, which gives the same answers.
class WorkerCrew {
public:
    using Job = std::function<void(int worker, int index)>;

    explicit WorkerCrew(int threadCount);
    ~WorkerCrew();
    WorkerCrew(const WorkerCrew&) = delete;
    WorkerCrew& operator=(const WorkerCrew&) = delete;

    // The workers, the calling thread among them.
    int Size() const { return size_; }
    // Runs job(worker, index) for every index from 0 to count - 1 and returns once all have returned.
    void RunBatch(int count, const Job& job);

private:
    void Serve(int worker);
    void TakeJobs(int worker);

    int size_ = 1;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    const Job* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> nextIndex_{0};
    int helpersBusy_ = 0;
    std::uint64_t batch_ = 0;
    bool closing_ = false;
#if defined(__cpp_lib_jthread)
    std::vector<std::jthread> helpers_;
#endif
};

}  // namespace vg
