// The search takes a copy of the board, so the game goes on meanwhile; what it finds for a board no longer played is
// ignored by the game, and the next command asks again.
#include "window/LostWayWarning.h"

namespace vg::ui {

namespace {

const QString WarnKey = QStringLiteral("view/warnWayOutLost");

}  // namespace

LostWayWarning::LostWayWarning(QMenu& view, SettingsStore& store, Game& game, Hand hand)
    : QObject(&view), store_(store), game_(game), hand_(std::move(hand)) {
    qRegisterMetaType<Lattice>("Lattice");
    qRegisterMetaType<Dimensions>("Dimensions");
    qRegisterMetaType<std::shared_ptr<const LostPositions>>("std::shared_ptr<const LostPositions>");
    item_ = view.addAction(tr("Warn When the Way Out Is &Lost"));
    item_->setCheckable(true);
    item_->setChecked(store_.Value(WarnKey).toString() == QLatin1String("true"));
    game_.ChooseWayOutWarning(item_->isChecked() ? vg::WayOutWarning::On : vg::WayOutWarning::Off);
    connect(item_, &QAction::toggled, this, [this](bool on) {
        store_.SetValue(WarnKey, on);
        hand_([this, on] { Choose(on); });
    });
    connect(this, &LostWayWarning::Found, this, &LostWayWarning::Deliver, Qt::QueuedConnection);
}

LostWayWarning::~LostWayWarning() {
    if (search_) search_->wait();
}

void LostWayWarning::Choose(bool on) {
    game_.ChooseWayOutWarning(on ? vg::WayOutWarning::On : vg::WayOutWarning::Off);
    AfterCommand();
}

void LostWayWarning::AfterCommand() {
    if (search_ || !game_.NeedsLostPositions()) return;
    const Lattice stored = game_.Play().StoredBoard();
    const Dimensions dims = game_.Play().Dims();
    search_ = QThread::create([this, stored, dims] {
        emit Found(stored, dims, std::make_shared<const LostPositions>(LostPositions::Of(stored, dims)));
    });
    connect(search_, &QThread::finished, search_, &QObject::deleteLater);
    search_->start(QThread::LowPriority);
}

void LostWayWarning::Deliver(const Lattice& stored, Dimensions dims, std::shared_ptr<const LostPositions> lost) {
    search_->wait();
    search_ = nullptr;
    hand_([this, stored, dims, lost] {
        game_.KnowLostPositions(stored, dims, lost);
        // The labyrinth may have changed meanwhile.
        AfterCommand();
    });
}

}  // namespace vg::ui
