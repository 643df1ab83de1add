// The search runs in Qt's thread pool; progress and the result come back to the GUI thread as queued calls,
// and a job the dialog abandoned reports nothing.
#include "RandomLabyrinthForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

#include "levels/Difficulty.h"

namespace vg::ui {

namespace {

const QString CustomName = QStringLiteral("Custom");
// Upper limit of both move boxes.
constexpr int MaxBound = 999;

// On every core, as vantor-cli does: the labyrinth found does not depend on the number of threads.
std::optional<GeneratedLabyrinth> GenerateUntil(const GeneratorSettings& settings,
                                                const GeneratorProgressReport& report, std::stop_token stop) {
    // hardware_concurrency may return 0 when the count is unknown; at least one thread is asked
    // for.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return GenerateLabyrinth(settings, GeneratorControl{threads, report, std::move(stop)});
}

// The range is set before the value, because a spin box starts with 0 to 99 and would clamp a
// larger value.
QSpinBox* SpinBox(QWidget* parent, int minimum, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

}  // namespace

// The move bounds of 1 are placeholders. Signals are connected only after the fields are filled
// and laid out, so the closing PresetChanged is what first sets the bounds and the command line.
RandomLabyrinthForm::RandomLabyrinthForm(QWidget* mainWindow, Game& game)
    : QDialog(mainWindow),
      game_(game),
      rows_(SpinBox(this, 5, MaxInteriorSize, 10)),
      cols_(SpinBox(this, 5, MaxInteriorSize, 10)),
      difficulty_(new QComboBox(this)),
      minMoves_(SpinBox(this, 1, MaxBound, 1)),
      maxMoves_(SpinBox(this, 1, MaxBound, 1)),
      walls_(SpinBox(this, 0, 100, 40)),
      seed_(SpinBox(this, 1, std::numeric_limits<int>::max(), 1)),
      newSeed_(new QPushButton(QStringLiteral("New Seed"), this)),
      commandLine_(new QLabel(this)),
      status_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      generate_(new QPushButton(QStringLiteral("Generate"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Random Labyrinth"));
    setModal(true);
    // Items follow the order of DifficultyPresets, since PresetChanged casts the index to a
    // Difficulty. Custom comes last, at the index equal to the number of presets.
    for (const DifficultyPreset& preset : DifficultyPresets) {
        difficulty_->addItem(QString::fromUtf8(preset.name.data(), static_cast<int>(preset.name.size())));
    }
    difficulty_->addItem(CustomName);
    difficulty_->setCurrentIndex(static_cast<int>(Difficulty::Medium));
    commandLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    commandLine_->setWordWrap(true);
    // One bar spans all runs: each run takes GeneratorStepCount of its units.
    progress_->setRange(0, GeneratorRunCount * GeneratorStepCount);
    progress_->setValue(0);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed_);
    auto* movesRow = new QHBoxLayout;
    movesRow->addWidget(minMoves_);
    movesRow->addWidget(new QLabel(QStringLiteral("to"), this));
    movesRow->addWidget(maxMoves_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rows:"), rows_);
    form->addRow(QStringLiteral("Columns:"), cols_);
    form->addRow(QStringLiteral("Difficulty:"), difficulty_);
    form->addRow(QStringLiteral("Shortest escape:"), movesRow);
    form->addRow(QStringLiteral("Walls, %:"), walls_);
    form->addRow(QStringLiteral("Seed:"), seedRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(generate_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("The same labyrinth from the command line:"), this));
    layout->addWidget(commandLine_);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    generate_->setDefault(true);

    // Rows and columns go through PresetChanged too, as a preset's move range depends on the size.
    const auto changed = [this] { PresetChanged(); };
    connect(rows_, &QSpinBox::valueChanged, this, changed);
    connect(cols_, &QSpinBox::valueChanged, this, changed);
    connect(difficulty_, &QComboBox::currentIndexChanged, this, changed);
    // These four do not affect the preset's range, so only the command line is renewed.
    for (QSpinBox* box : {minMoves_, maxMoves_, walls_, seed_}) {
        connect(box, &QSpinBox::valueChanged, this, &RandomLabyrinthForm::UpdateCommandLine);
    }
    // The upper end of bounded is excluded, so the seed drawn lies between 1 and the maximum less
    // one.
    connect(newSeed_, &QPushButton::clicked, this,
            [this] { seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, seed_->maximum()))); });
    connect(generate_, &QPushButton::clicked, this, &RandomLabyrinthForm::GenerateClick);
    connect(cancel_, &QPushButton::clicked, this, &RandomLabyrinthForm::CancelClick);
    PresetChanged();
}

// A search may still be running in the pool; it is told to stop and its reports are dropped, but
// it is not waited for.
RandomLabyrinthForm::~RandomLabyrinthForm() { AbandonJob(); }

// Each opening starts without the status and progress of the last search; the chosen settings
// stay.
void RandomLabyrinthForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    status_->clear();
    progress_->setValue(0);
}

GeneratorSettings RandomLabyrinthForm::Settings() const {
    GeneratorSettings settings;
    settings.interiorRows = rows_->value();
    settings.interiorCols = cols_->value();
    settings.minMoves = minMoves_->value();
    settings.maxMoves = maxMoves_->value();
    settings.wallPercent = walls_->value();
    settings.seed = static_cast<std::uint64_t>(seed_->value());
    return settings;
}

// With a preset the move bounds are computed and locked; with Custom they keep their last values
// and can be edited unless a search is running.
void RandomLabyrinthForm::PresetChanged() {
    const bool custom = difficulty_->currentIndex() >= static_cast<int>(DifficultyPresets.size());
    minMoves_->setEnabled(custom && !Generating());
    maxMoves_->setEnabled(custom && !Generating());
    if (!custom) {
        const MoveRange range =
            PresetRange(static_cast<Difficulty>(difficulty_->currentIndex()), rows_->value(), cols_->value());
        minMoves_->setValue(range.minMoves);
        maxMoves_->setValue(range.maxMoves);
    }
    // Needed even after the bounds were set: a spin box given the value it already has sends no
    // signal, yet rows or columns may have changed.
    UpdateCommandLine();
}

void RandomLabyrinthForm::UpdateCommandLine() {
    commandLine_->setText(QString::fromStdString(GenerateCommandLine(Settings(), "labyrinth.lbr")));
}

// The move bounds are missing from the list because PresetChanged decides about them. Callers set
// or reset job_ beforehand, so that it sees the right state.
void RandomLabyrinthForm::SetInputsEnabled(bool enabled) {
    for (QWidget* input :
         std::initializer_list<QWidget*>{rows_, cols_, difficulty_, walls_, seed_, newSeed_, generate_}) {
        input->setEnabled(enabled);
    }
    PresetChanged();
}

void RandomLabyrinthForm::GenerateClick() {
    // The settings are copied here on the GUI thread; the worker uses the copy and never reads the
    // widgets.
    const GeneratorSettings settings = Settings();
    // Refused settings start no job and leave the inputs enabled.
    if (const auto refusal = RefuseSettings(settings)) return status_->setText(QString::fromStdString(*refusal));
    // The dialog, the worker and the queued calls share the job, so its flag and stop source stay
    // valid after the dialog lets go of it.
    auto job = std::make_shared<Job>();
    job_ = job;
    SetInputsEnabled(false);
    progress_->setValue(0);
    status_->setText(QStringLiteral("Searching..."));
    const QPointer<RandomLabyrinthForm> form(this);
    // Each report and the result are posted to the application object, which outlives the dialog; the
    // dialog is looked for only on the GUI thread.
    const auto post = [form, job](std::function<void(RandomLabyrinthForm&)> call) {
        // Spares the event queue once the job is abandoned; the check in the queued call is still
        // needed, as the job can be abandoned between posting and delivery.
        if (job->abandoned) return;
        QMetaObject::invokeMethod(
            qApp,
            [form, job, call = std::move(call)] {
                // form turns null when the dialog is destroyed, so a late call finds nothing to
                // act on.
                if (form && !job->abandoned) call(*form);
            },
            Qt::QueuedConnection);
    };
    (void)QtConcurrent::run([settings, job, post] {
        const auto report = [post](const GeneratorProgress& progress) {
            post([progress](RandomLabyrinthForm& dialog) { dialog.ShowProgress(progress); });
        };
        // Holds this pool thread until the search ends or the stop token ends it.
        auto found = GenerateUntil(settings, report, job->stop.get_token());
        // mutable lets the result be moved out of the capture; a const one would be copied.
        post([found = std::move(found)](RandomLabyrinthForm& dialog) mutable { dialog.Finished(std::move(found)); });
    });
}

void RandomLabyrinthForm::ShowProgress(const GeneratorProgress& progress) {
    // Runs count from 1: step 5 of run 1 gives 5, step 5 of run 2 gives GeneratorStepCount + 5.
    progress_->setValue((progress.run - 1) * GeneratorStepCount + progress.step);
    status_->setText(QStringLiteral("Run %1 of %2, longest escape so far: %3 moves")
                         .arg(progress.run)
                         .arg(GeneratorRunCount)
                         .arg(progress.bestMoves));
}

void RandomLabyrinthForm::Finished(std::optional<GeneratedLabyrinth> found) {
    // Dropped before the inputs are enabled, so the form no longer counts as generating when
    // PresetChanged unlocks the Custom bounds.
    job_.reset();
    SetInputsEnabled(true);
    // An empty result keeps the dialog open with its settings, ready for another try.
    if (!found) {
        status_->setText(QStringLiteral("No such labyrinth was found; try other bounds, walls or seed."));
        return;
    }
    progress_->setValue(progress_->maximum());
    // The modal dialog closes before the game takes the labyrinth; found belongs to this call, so
    // closing does not touch it.
    accept();
    game_.OpenGeneratedLabyrinth(found->board, found->dims, std::move(found->solution));
}

void RandomLabyrinthForm::AbandonJob() {
    if (job_) {
        // Marked before the stop is requested, so a worker that ends because of the stop does not
        // report its empty result as a failed search.
        job_->abandoned = true;
        job_->stop.request_stop();
    }
    job_.reset();
}

// The button has two uses: during a search it ends only the search and leaves the dialog open;
// otherwise it closes the dialog.
void RandomLabyrinthForm::CancelClick() {
    if (!Generating()) return QDialog::reject();
    AbandonJob();
    SetInputsEnabled(true);
    progress_->setValue(0);
    status_->setText(QStringLiteral("Cancelled."));
}

}  // namespace vg::ui
