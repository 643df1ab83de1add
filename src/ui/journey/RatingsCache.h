// The ratings of labyrinths by their content, worked out on a thread of their own and kept in memory for the run, so
// that a folder shows at once and its ratings fill in as they come.
#pragma once

#include <QObject>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "analysis/Rating.h"
#include "model/Boards.h"

namespace vg::ui {

struct RatingJob {
    std::string key;  // the labyrinth's content key (LabyrinthKey)
    std::shared_ptr<const Lattice> board;
    Dimensions dims;
};

// What the analysis says of a labyrinth with an escape.
struct LevelRating {
    Rating rating;
    int shortest;  // the moves of its shortest escape
};

class RatingsCache : public QObject {
    Q_OBJECT
public:
    explicit RatingsCache(QObject* parent = nullptr);
    ~RatingsCache() override;

    // Whether the labyrinth has been rated; its rating then, none when it has no escape.
    bool Knows(const std::string& key) const { return known_.count(key) > 0; }
    std::optional<LevelRating> RatingOf(const std::string& key) const;

    // Rates the labyrinths not known yet, in order, instead of those asked before and not begun; Rated tells each.
    void Ask(const std::vector<RatingJob>& jobs);
    // Asked and not yet rated.
    bool Busy() const { return waiting_ > 0; }

signals:
    // On the window's thread, the rating known from now on.
    void Rated(const QString& key);

private:
    void Work();
    void Deliver(const std::string& key, std::optional<LevelRating> rating);

    std::map<std::string, std::optional<LevelRating>> known_;  // the window's thread only
    int waiting_ = 0;                                          // the window's thread only
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<RatingJob> jobs_;
    bool stopping_ = false;
    QThread* worker_;
};

}  // namespace vg::ui
