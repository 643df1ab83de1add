// The search runs in Qt's thread pool; progress and the result come back to the GUI thread as queued calls,
// and a job the dialog abandoned reports nothing.
#include "dialogs/RandomLabyrinthForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <thread>
#include <utility>

#include "dialogs/ChoiceBox.h"
#include "dialogs/FocusRing.h"
#include "language/MessageText.h"
#include "levels/Difficulty.h"

namespace vg::ui {

namespace {

// Turns the fields into GeneratorSettings, used both for the command line shown and for the
// search. GenerateClick makes a Job, locks the inputs and starts a worker that holds only copies
// and a share of the Job. Its reports reach ShowProgress and its result reaches Finished, both on
// the GUI thread, so the widgets, stepsMade_, closest_ and the preview are touched from that
// thread alone. Cancelling, destroying the dialog and quitting the application all go through
// AbandonJob, which does not wait for the worker.
constexpr int MaxBound = 999;

// The layout families as the dialog names them, in LayoutStyles' order, each with what it lays out.
struct StyleText {
    // Both texts are only marked for translation here; the constructor passes them to tr when it
    // fills the box.
    const char* name;
    const char* description;
};
constexpr StyleText StyleTexts[] = {
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Any"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Each run its own family, drawn from its seed")},
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Scatter"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Walls scattered at random")},
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Maze"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "A corridor maze with a few loops")},
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Rooms"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Rooms divided by walls with doors")},
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Pillars"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "A hall of short pillars in a regular grid")},
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Hall"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "An open hall with a few long walls")},
    {QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Spiral"),
     QT_TRANSLATE_NOOP("vg::ui::RandomLabyrinthForm", "Walls wound round the middle, with gaps")},
};
// Catches a missing or extra row but not a wrong order. Settings uses the box's index directly in
// LayoutStyles, so a swapped row would show one family and search for another.
static_assert(std::size(StyleTexts) == LayoutStyles.size());

// On every core, as vantor-cli does: the labyrinth found does not depend on the number of threads.
std::optional<GeneratedLabyrinth> GenerateUntil(const GeneratorSettings& settings,
                                                const GeneratorProgressReport& report, std::stop_token stop) {
    // hardware_concurrency may return 0 when the count is unknown; the search then gets one
    // thread.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return GenerateLabyrinth(settings, GeneratorControl{threads, report, std::move(stop)});
}

QSpinBox* SpinBox(QWidget* parent, int minimum, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    // The range comes first because setValue clamps to the range in force, which is 0 to 99 in a
    // new spin box.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

}  // namespace

// controls_ is filled by position, so this list must keep the order of its fields. The signals are
// connected only after the initial values are set, and the closing PresetChanged brings the
// bounds, the rating text and the command line into line with them.
RandomLabyrinthForm::RandomLabyrinthForm(QWidget* mainWindow, Open open)
    : QDialog(mainWindow),
      open_(std::move(open)),
      controls_{SpinBox(this, 5, MaxInteriorSize, 10),
                SpinBox(this, 5, MaxInteriorSize, 10),
                new ChoiceBox(this),
                SpinBox(this, 1, MaxBound, 1),
                SpinBox(this, 1, MaxBound, 1),
                new ChoiceBox(this),
                SpinBox(this, 0, 100, 40),
                SpinBox(this, 1, std::numeric_limits<int>::max(), 1),
                new QPushButton(tr("&New Seed"), this),
                new QLabel(this),
                new QLabel(this),
                new QProgressBar(this),
                new QPushButton(tr("&Generate"), this),
                new QPushButton(tr("Cancel"), this),
                new QCheckBox(tr("Open in the &editor"), this)},
      band_(new QLabel(this)) {
    setWindowTitle(tr("Random Labyrinth"));
    setModal(true);
    // Items follow DifficultyPresets, so an item's index is its preset's index. "Custom" has to
    // come after them all, since Preset takes any index past the presets to mean it.
    for (const DifficultyPreset& preset : DifficultyPresets) {
        controls_.difficulty->addItem(MessageText(Say(BandInfo(preset.difficulty).shown)));
    }
    controls_.difficulty->addItem(tr("Custom"));
    // Uses the enum's value as an index, so the enumerators must be numbered in the order of the
    // presets.
    controls_.difficulty->setCurrentIndex(static_cast<int>(Difficulty::Medium));
    for (const StyleText& style : StyleTexts) {
        controls_.style->addItem(tr(style.name));
        controls_.style->setItemData(controls_.style->count() - 1, tr(style.description), Qt::ToolTipRole);
    }
    controls_.commandLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    controls_.commandLine->setWordWrap(true);
    // One unit per step of each run, so the bar is full when all runs have made all their steps.
    controls_.progress->setRange(0, GeneratorRunCount * GeneratorStepCount);
    controls_.progress->setValue(0);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(controls_.seed, 1);
    seedRow->addWidget(controls_.newSeed);
    auto* movesRow = new QHBoxLayout;
    movesRow->addWidget(controls_.minMoves);
    movesRow->addWidget(new QLabel(tr("to"), this));
    movesRow->addWidget(controls_.maxMoves);
    auto* form = new QFormLayout;
    // Each label is its field's buddy, and so its accessible name; the row of two bounds names them itself.
    form->addRow(tr("&Rows:"), controls_.rows);
    form->addRow(tr("&Columns:"), controls_.cols);
    auto* difficultyRow = new QHBoxLayout;
    difficultyRow->addWidget(controls_.difficulty, 1);
    difficultyRow->addWidget(band_);
    form->addRow(tr("&Difficulty:"), difficultyRow);
    form->addRow(tr("Shortest &escape:"), movesRow);
    form->addRow(tr("St&yle:"), controls_.style);
    form->addRow(tr("&Walls, %:"), controls_.walls);
    form->addRow(tr("&Seed:"), seedRow);
    // QFormLayout sets a buddy by itself only for a row that holds a widget. These rows hold
    // layouts, so without this their labels' shortcut keys would lead nowhere.
    for (const auto& [row, field] : {std::pair<QLayout*, QWidget*>{difficultyRow, controls_.difficulty},
                                     {movesRow, controls_.minMoves},
                                     {seedRow, controls_.seed}}) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row))) label->setBuddy(field);
    }
    controls_.minMoves->setAccessibleName(tr("Shortest escape, at least"));
    controls_.maxMoves->setAccessibleName(tr("Shortest escape, at most"));
    controls_.seed->setAccessibleName(tr("Seed"));
    // A label's name is the text it shows: what it is goes in its description.
    band_->setAccessibleDescription(tr("Ratings of the difficulty"));
    controls_.progress->setAccessibleName(tr("Progress"));
    controls_.status->setAccessibleDescription(tr("Status"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(controls_.openInEditor);
    buttons->addStretch(1);
    buttons->addWidget(controls_.generate);
    buttons->addWidget(controls_.cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* commandLineTitle = new QLabel(tr("The same labyrinth from the command line:"), this);
    controls_.commandLine->setAccessibleDescription(commandLineTitle->text());
    layout->addWidget(commandLineTitle);
    layout->addWidget(controls_.commandLine);
    layout->addWidget(controls_.progress);
    layout->addWidget(controls_.status);
    layout->addLayout(buttons);
    controls_.generate->setDefault(true);
    FocusRing::Follow(*this);

    const auto changed = [this] { PresetChanged(); };
    connect(controls_.rows, &QSpinBox::valueChanged, this, changed);
    connect(controls_.cols, &QSpinBox::valueChanged, this, changed);
    connect(controls_.difficulty, &QComboBox::currentIndexChanged, this, changed);
    connect(controls_.style, &QComboBox::currentIndexChanged, this, &RandomLabyrinthForm::UpdateCommandLine);
    for (QSpinBox* box : {controls_.minMoves, controls_.maxMoves, controls_.walls, controls_.seed}) {
        connect(box, &QSpinBox::valueChanged, this, &RandomLabyrinthForm::UpdateCommandLine);
    }
    connect(controls_.newSeed, &QPushButton::clicked, this, [this] {
        // The upper limit of bounded is exclusive, so the seed drawn lies between 1 and one less
        // than the box's maximum.
        controls_.seed->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, controls_.seed->maximum())));
    });
    connect(controls_.generate, &QPushButton::clicked, this, &RandomLabyrinthForm::GenerateClick);
    connect(controls_.cancel, &QPushButton::clicked, this, &RandomLabyrinthForm::CancelClick);
    // The application's end waits for the thread pool: a search still running is stopped as the end begins.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &RandomLabyrinthForm::AbandonJob);
    PresetChanged();
}

// The worker may outlive the dialog, so it is told to stop and its reports are dropped.
RandomLabyrinthForm::~RandomLabyrinthForm() { AbandonJob(); }

// A dialog shown again starts without the message and bar of the previous search; the fields keep
// their values.
void RandomLabyrinthForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controls_.status->clear();
    controls_.progress->setValue(0);
}

// Gives nothing for "Custom", whose index equals the number of presets, and for a box with no
// selection, whose index is -1.
std::optional<Difficulty> RandomLabyrinthForm::Preset() const {
    const int index = controls_.difficulty->currentIndex();
    if (index < 0 || index >= static_cast<int>(DifficultyPresets.size())) return std::nullopt;
    return DifficultyPresets[static_cast<std::size_t>(index)].difficulty;
}

// A preset asks for a rating band, whatever the escape's length; "Custom" bounds the length instead.
GeneratorSettings RandomLabyrinthForm::Settings() const {
    GeneratorSettings settings;
    settings.interiorRows = controls_.rows->value();
    settings.interiorCols = controls_.cols->value();
    if (const auto preset = Preset()) {
        settings.rating = DifficultyBand(*preset);
    } else {
        settings.minMoves = controls_.minMoves->value();
        settings.maxMoves = controls_.maxMoves->value();
    }
    // An index of -1, no selection, falls back to the first style.
    settings.style = LayoutStyles[static_cast<std::size_t>(std::max(0, controls_.style->currentIndex()))].style;
    settings.wallPercent = controls_.walls->value();
    settings.seed = static_cast<std::uint64_t>(controls_.seed->value());
    return settings;
}

// Has to run after any change of the preset or of the search's state, since both decide whether
// the bounds can be edited: only under "Custom" and with no search running.
void RandomLabyrinthForm::PresetChanged() {
    const auto preset = Preset();
    controls_.minMoves->setEnabled(!preset && !Generating());
    controls_.maxMoves->setEnabled(!preset && !Generating());
    band_->setVisible(preset.has_value());
    if (preset) {
        const RatingRange band = DifficultyBand(*preset);
        // Bands are held in tenths: a low end of 25 shows as 2.5, with the decimal sign of the
        // user's locale.
        band_->setText(tr("rated %1 to %2")
                           .arg(QLocale().toString(band.lowTenths / 10.0, 'f', 1),
                                QLocale().toString(band.highTenths / 10.0, 'f', 1)));
    }
    UpdateCommandLine();
}

void RandomLabyrinthForm::UpdateCommandLine() {
    controls_.commandLine->setText(QString::fromStdString(GenerateCommandLine(Settings(), "labyrinth.lbr")));
}

// The two move bounds are left out of the list because they also depend on the preset;
// PresetChanged sets them. That call asks Generating, so callers update job_ before they come
// here. Cancel is left out too, as it must work during a search.
void RandomLabyrinthForm::SetInputsEnabled(bool enabled) {
    for (QWidget* input : std::initializer_list<QWidget*>{
             controls_.rows, controls_.cols, controls_.difficulty, controls_.style, controls_.walls, controls_.seed,
             controls_.newSeed, controls_.generate, controls_.openInEditor}) {
        input->setEnabled(enabled);
    }
    PresetChanged();
}

// The settings are read once, here, and copied to the worker, which never touches a widget.
// Refused settings only change the status text; nothing is started or locked.
void RandomLabyrinthForm::GenerateClick() {
    const GeneratorSettings settings = Settings();
    if (const auto refusal = RefuseSettings(settings)) return controls_.status->setText(MessageText(*refusal));
    // Shared by the dialog, the worker and each queued call, so it stays valid whichever of them
    // ends last.
    auto job = std::make_shared<Job>();
    job_ = job;
    SetInputsEnabled(false);
    // What the last search left must go before the first report: an old closest_ could beat every
    // labyrinth of the new search.
    stepsMade_ = {};
    closest_ = {};
    pace_.Restart();
    controls_.progress->setValue(0);
    controls_.status->setText(tr("Searching..."));
    const QPointer<RandomLabyrinthForm> form(this);
    // Each report and the result are posted to the application object, which outlives the dialog; the
    // dialog is looked for only on the GUI thread.
    const auto post = [form, job](std::function<void(RandomLabyrinthForm&)> call) {
        // Saves queueing a call that would be dropped anyway. The check is repeated when the call
        // runs, because the job may be abandoned while the call waits in the queue.
        if (job->abandoned) return;
        QMetaObject::invokeMethod(
            qApp,
            [form, job, call = std::move(call)] {
                if (form && !job->abandoned) call(*form);
            },
            Qt::QueuedConnection);
    };
    (void)QtConcurrent::run([settings, job, post] {
        const auto report = [post](const GeneratorProgress& progress) {
            post([progress](RandomLabyrinthForm& dialog) { dialog.ShowProgress(progress); });
        };
        auto found = GenerateUntil(settings, report, job->stop.get_token());
        // The lambda is mutable so that the labyrinth can be moved on to Finished instead of
        // copied.
        post([found = std::move(found)](RandomLabyrinthForm& dialog) mutable { dialog.Finished(std::move(found)); });
    });
}

// The runs report side by side: the bar adds up the steps they have made, and the text names the labyrinth
// nearest the bounds that any of them has met.
void RandomLabyrinthForm::ShowProgress(const GeneratorProgress& progress) {
    // Runs are numbered from 1. The step replaces the run's earlier figure rather than adding to
    // it: reports of 3 and then 5 from one run count as 5 in the bar.
    stepsMade_[static_cast<std::size_t>(progress.run - 1)] = progress.step;
    // Read from the fields again, which still hold the values the search began with because they
    // are locked while it runs.
    const GeneratorSettings settings = Settings();
    // Zero moves means no escape found yet. The first labyrinth with an escape is taken as it is;
    // later ones must be strictly nearer, so a tie keeps the earlier one and doesn't redraw the
    // preview.
    if (progress.closestMoves > 0 &&
        (closest_.closestMoves == 0 ||
         DistanceFromBounds(settings, progress.closestMoves, progress.closestTenths) <
             DistanceFromBounds(settings, closest_.closestMoves, closest_.closestTenths))) {
        closest_ = progress;
        if (preview_ && progress.closestBoard) {
            previewing_ = true;
            preview_(progress.closestBoard.get(), FromInterior(settings.interiorRows, settings.interiorCols));
        }
    }
    // Comes after the bookkeeping, so a report that is not shown still counts towards the bar and
    // the closest labyrinth.
    if (!pace_.Due()) return;
    controls_.progress->setValue(std::accumulate(stepsMade_.begin(), stepsMade_.end(), 0));
    // Runs report side by side and in any order, so the count is of the runs ended, as the bar's steps are.
    QString text = tr("Run %1 of %2").arg(std::min(RunsEnded() + 1, GeneratorRunCount)).arg(GeneratorRunCount);
    if (closest_.closestMoves > 0) text += QStringLiteral("; ") + Closest();
    controls_.status->setText(text);
}

// A run has ended once it has made all its steps. With two ended, ShowProgress says "Run 3"; its
// limit keeps the number from passing the total when all have ended.
int RandomLabyrinthForm::RunsEnded() const {
    return static_cast<int>(
        std::count_if(stepsMade_.begin(), stepsMade_.end(), [](int steps) { return steps >= GeneratorStepCount; }));
}

// Ignored during a search, whose messages and preview read the size from these fields. A size
// outside the boxes' range is clamped to it.
void RandomLabyrinthForm::OfferSize(int interiorRows, int interiorCols) {
    if (Generating()) return;
    controls_.rows->setValue(interiorRows);
    controls_.cols->setValue(interiorCols);
}

QString RandomLabyrinthForm::Closest() const {
    // The count passed to tr replaces %n and picks the plural form, which leaves %1 for the
    // rating.
    return tr("the closest so far: escape in %n moves, rated %1", nullptr, closest_.closestMoves)
        .arg(QLocale().toString(closest_.closestTenths / 10.0, 'f', 1));
}

// How near the search came to what was asked.
QString RandomLabyrinthForm::Failure() const {
    const GeneratorSettings settings = Settings();
    // Checked first, because the texts below would otherwise report a closest labyrinth that does
    // not exist.
    if (closest_.closestMoves == 0)
        return tr("No labyrinth with an escape was found; try other walls or another seed.");
    const QString rating = QLocale().toString(closest_.closestTenths / 10.0, 'f', 1);
    if (const auto preset = Preset()) {
        const RatingRange band = DifficultyBand(*preset);
        return tr("No labyrinth rated %1 to %2 was found; the closest was rated %3.")
            .arg(QLocale().toString(band.lowTenths / 10.0, 'f', 1), QLocale().toString(band.highTenths / 10.0, 'f', 1),
                 rating);
    }
    // maxMoves can be read without a check here: with no preset chosen, Settings has filled it in.
    const QString bounds = tr("No labyrinth between %1 and %2 moves").arg(settings.minMoves).arg(*settings.maxMoves);
    // For bounds of 20 to 30, a closest of 17 is reported as the longest found and one of 34 as
    // the shortest found.
    return closest_.closestMoves < settings.minMoves
               ? tr("%1; the longest found: %2").arg(bounds).arg(closest_.closestMoves)
               : tr("%1; the shortest found: %2").arg(bounds).arg(closest_.closestMoves);
}

void RandomLabyrinthForm::Finished(std::optional<GeneratedLabyrinth> found) {
    // Must come before SetInputsEnabled, which otherwise would still see a search running and keep
    // the move bounds locked.
    job_.reset();
    SetInputsEnabled(true);
    // The search has run its course either way.
    controls_.progress->setValue(controls_.progress->maximum());
    if (!found) {
        // Takes the preview back, as no labyrinth follows to replace it.
        EndPreview();
        return controls_.status->setText(Failure());
    }
    // Only the flag is cleared: the preview callback is not told to withdraw the board, because
    // open_ is about to receive the labyrinth found.
    previewing_ = false;
    accept();
    // The dialog closes first and then hands the labyrinth over. The check box is still read after
    // accept, so closing must not delete the dialog.
    open_(std::move(*found), controls_.openInEditor->isChecked() ? OpenFor::Editing : OpenFor::Play);
}

// A null board tells the callback that the preview is over. It is sent only if a board was shown,
// and once: a second call finds the flag cleared.
void RandomLabyrinthForm::EndPreview() {
    if (std::exchange(previewing_, false) && preview_) preview_(nullptr, {});
}

// Does nothing without a job, so it may be called repeatedly, as when the application quits and
// the dialog is then destroyed. The worker keeps its own share of the Job, so letting go of it
// here is harmless while the search winds down.
void RandomLabyrinthForm::AbandonJob() {
    if (job_) {
        job_->abandoned = true;
        job_->stop.request_stop();
    }
    job_.reset();
}

// Closes the dialog when idle; during a search it only stops the search and leaves the dialog open
// with its fields unlocked for another try.
void RandomLabyrinthForm::CancelClick() {
    if (!Generating()) return QDialog::reject();
    AbandonJob();
    EndPreview();
    SetInputsEnabled(true);
    controls_.progress->setValue(0);
    controls_.status->setText(tr("Cancelled."));
}

}  // namespace vg::ui
