// The note watches the whole application's input, so that a press anywhere, a menu or a shortcut takes it away.
#include "board/BoardNotice.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "board/BoardPainter.h"
#include "model/PieceScans.h"

namespace vg::ui {

// Lays a short text over the board and hides it at the next key or mouse press. Show sets the text
// before it asks Place for a rectangle, because the note's height follows from its wrapped text.
// Place asks the keep-clear callback anew each time and tries its spots in order. PieceAreas
// leaves out a piece it does not find, so on a board without a hero the first area, which Place
// guards longest, is another piece's.
std::vector<QRect> PieceAreas(const Lattice& board, Dimensions dims, const BoardView& view) {
    const Pieces pieces = FindPieces(board, dims, ScanArea::WholeGrid);
    std::vector<QRect> areas;
    for (const auto& cell : {pieces.hero, pieces.monster, FindLast(board, dims, CellExit, ScanArea::WholeGrid)}) {
        if (cell) areas.push_back(view.ToLogical(QRect(CellCorner(*cell), QSize(CellPitch, CellPitch))));
    }
    return areas;
}

BoardNotice::BoardNotice(QWidget* canvas) : QLabel(canvas) {
    setWordWrap(true);
    // The press that hides the note also reaches the canvas beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its name is its text, which a reader shows; what it is goes in the description.
    setAccessibleDescription(tr("Note"));
    SetSmooth(std::nullopt);
    hide();
    qApp->installEventFilter(this);
}

void BoardNotice::SetSmooth(std::optional<std::pair<QColor, QColor>> backgroundAndText) {
    if (!backgroundAndText) {
        return setStyleSheet(
            QStringLiteral("background: rgba(255, 255, 225, 235); color: black; border: 1px solid #808080; "
                           "padding: 2px;"));
    }
    const auto& [background, text] = *backgroundAndText;
    QColor border = text;
    border.setAlpha(96);
    // HexArgb carries the border's alpha into the style sheet; the plain name() of the text colour
    // has none.
    setStyleSheet(
        QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 6px; padding: 4px 6px;")
            .arg(background.name(QColor::HexArgb), text.name(), border.name(QColor::HexArgb)));
}

BoardNotice::~BoardNotice() { qApp->removeEventFilter(this); }

void BoardNotice::Show(const QString& text) {
    setText(text);
    setAccessibleDescription(text);
    setGeometry(Place());
    show();
    raise();
}

QRect BoardNotice::Place() const {
    const QWidget& canvas = *parentWidget();
    const auto spot = [&](int left, int width, bool top) {
        // One pixel stays free above and below: on a canvas 200 high, a note 30 high starts at 1
        // or at 169.
        const int height = std::min(heightForWidth(width), canvas.height() - 2);
        return QRect(left, top ? 1 : canvas.height() - height - 1, width, height);
    };
    const int whole = canvas.width() - 2;
    const int half = whole / 2;
    const std::vector<QRect> spots = {
        spot(1, whole, false), spot(1, whole, true),
        spot(1, half, false),  spot(1 + whole - half, half, false),
        spot(1, half, true),   spot(1 + whole - half, half, true),
    };
    const std::vector<QRect> clear = keepClear_ ? keepClear_() : std::vector<QRect>{};
    const auto leaves = [](const QRect& note, auto first, auto last) {
        return std::none_of(first, last, [&note](const QRect& area) { return note.intersects(area); });
    };
    for (const QRect& note : spots) {
        if (leaves(note, clear.begin(), clear.end())) return note;
    }
    // Only the first area counts now, and begin() + 1 needs a list that is not empty.
    if (!clear.empty()) {
        for (const QRect& note : spots) {
            if (leaves(note, clear.begin(), clear.begin() + 1)) return note;
        }
    }
    return spots.front();
}

bool BoardNotice::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // ShortcutOverride comes before a shortcut is matched, so a key that ends as a command, with
    // no KeyPress, hides the note too.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress) hide();
    return QLabel::eventFilter(watched, event);
}

}  // namespace vg::ui
