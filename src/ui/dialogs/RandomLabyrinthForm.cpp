// The search runs in Qt's thread pool; progress and the result come back to the GUI thread as queued calls,
// and a job the dialog abandoned reports nothing.
#include "dialogs/RandomLabyrinthForm.h"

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

#include "dialogs/FocusRing.h"
#include "language/CoreTexts.h"
#include "levels/Difficulty.h"

namespace vg::ui {

namespace {

constexpr int MaxBound = 999;

// On every core, as vantor-cli does: the labyrinth found does not depend on the number of threads.
std::optional<GeneratedLabyrinth> GenerateUntil(const GeneratorSettings& settings,
                                                const GeneratorProgressReport& report, std::stop_token stop) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return GenerateLabyrinth(settings, GeneratorControl{threads, report, std::move(stop)});
}

QSpinBox* SpinBox(QWidget* parent, int minimum, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

}  // namespace

RandomLabyrinthForm::RandomLabyrinthForm(QWidget* mainWindow, Open open)
    : QDialog(mainWindow),
      open_(std::move(open)),
      controls_{SpinBox(this, 5, MaxInteriorSize, 10),
                SpinBox(this, 5, MaxInteriorSize, 10),
                new QComboBox(this),
                SpinBox(this, 1, MaxBound, 1),
                SpinBox(this, 1, MaxBound, 1),
                SpinBox(this, 0, 100, 40),
                SpinBox(this, 1, std::numeric_limits<int>::max(), 1),
                new QPushButton(tr("&New Seed"), this),
                new QLabel(this),
                new QLabel(this),
                new QProgressBar(this),
                new QPushButton(tr("&Generate"), this),
                new QPushButton(tr("Cancel"), this)} {
    setWindowTitle(tr("Random Labyrinth"));
    setModal(true);
    for (const DifficultyPreset& preset : DifficultyPresets) {
        controls_.difficulty->addItem(CoreText(std::string(preset.name)));
    }
    controls_.difficulty->addItem(tr("Custom"));
    controls_.difficulty->setCurrentIndex(static_cast<int>(Difficulty::Medium));
    controls_.commandLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    controls_.commandLine->setWordWrap(true);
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
    form->addRow(tr("&Difficulty:"), controls_.difficulty);
    form->addRow(tr("Shortest &escape:"), movesRow);
    form->addRow(tr("&Walls, %:"), controls_.walls);
    form->addRow(tr("&Seed:"), seedRow);
    for (const auto& [row, field] :
         {std::pair<QLayout*, QWidget*>{movesRow, controls_.minMoves}, {seedRow, controls_.seed}}) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row))) label->setBuddy(field);
    }
    controls_.minMoves->setAccessibleName(tr("Shortest escape, at least"));
    controls_.maxMoves->setAccessibleName(tr("Shortest escape, at most"));
    controls_.seed->setAccessibleName(tr("Seed"));
    controls_.progress->setAccessibleName(tr("Progress"));
    controls_.status->setAccessibleName(tr("Status"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(controls_.generate);
    buttons->addWidget(controls_.cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* commandLineTitle = new QLabel(tr("The same labyrinth from the command line:"), this);
    controls_.commandLine->setAccessibleName(commandLineTitle->text());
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
    for (QSpinBox* box : {controls_.minMoves, controls_.maxMoves, controls_.walls, controls_.seed}) {
        connect(box, &QSpinBox::valueChanged, this, &RandomLabyrinthForm::UpdateCommandLine);
    }
    connect(controls_.newSeed, &QPushButton::clicked, this, [this] {
        controls_.seed->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, controls_.seed->maximum())));
    });
    connect(controls_.generate, &QPushButton::clicked, this, &RandomLabyrinthForm::GenerateClick);
    connect(controls_.cancel, &QPushButton::clicked, this, &RandomLabyrinthForm::CancelClick);
    PresetChanged();
}

RandomLabyrinthForm::~RandomLabyrinthForm() { AbandonJob(); }

void RandomLabyrinthForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controls_.status->clear();
    controls_.progress->setValue(0);
}

GeneratorSettings RandomLabyrinthForm::Settings() const {
    GeneratorSettings settings;
    settings.interiorRows = controls_.rows->value();
    settings.interiorCols = controls_.cols->value();
    settings.minMoves = controls_.minMoves->value();
    settings.maxMoves = controls_.maxMoves->value();
    settings.wallPercent = controls_.walls->value();
    settings.seed = static_cast<std::uint64_t>(controls_.seed->value());
    return settings;
}

void RandomLabyrinthForm::PresetChanged() {
    const bool custom = controls_.difficulty->currentIndex() >= static_cast<int>(DifficultyPresets.size());
    controls_.minMoves->setEnabled(custom && !Generating());
    controls_.maxMoves->setEnabled(custom && !Generating());
    if (!custom) {
        const MoveRange range = PresetRange(static_cast<Difficulty>(controls_.difficulty->currentIndex()),
                                            controls_.rows->value(), controls_.cols->value());
        controls_.minMoves->setValue(range.minMoves);
        controls_.maxMoves->setValue(range.maxMoves);
    }
    UpdateCommandLine();
}

void RandomLabyrinthForm::UpdateCommandLine() {
    controls_.commandLine->setText(QString::fromStdString(GenerateCommandLine(Settings(), "labyrinth.lbr")));
}

void RandomLabyrinthForm::SetInputsEnabled(bool enabled) {
    for (QWidget* input :
         std::initializer_list<QWidget*>{controls_.rows, controls_.cols, controls_.difficulty, controls_.walls,
                                         controls_.seed, controls_.newSeed, controls_.generate}) {
        input->setEnabled(enabled);
    }
    PresetChanged();
}

void RandomLabyrinthForm::GenerateClick() {
    const GeneratorSettings settings = Settings();
    if (const auto refusal = RefuseSettings(settings)) return controls_.status->setText(CoreText(*refusal));
    auto job = std::make_shared<Job>();
    job_ = job;
    SetInputsEnabled(false);
    controls_.progress->setValue(0);
    controls_.status->setText(tr("Searching..."));
    const QPointer<RandomLabyrinthForm> form(this);
    // Each report and the result are posted to the application object, which outlives the dialog; the
    // dialog is looked for only on the GUI thread.
    const auto post = [form, job](std::function<void(RandomLabyrinthForm&)> call) {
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
        post([found = std::move(found)](RandomLabyrinthForm& dialog) mutable { dialog.Finished(std::move(found)); });
    });
}

void RandomLabyrinthForm::ShowProgress(const GeneratorProgress& progress) {
    controls_.progress->setValue((progress.run - 1) * GeneratorStepCount + progress.step);
    controls_.status->setText(tr("Run %1 of %2, longest escape so far: %3 moves")
                                  .arg(progress.run)
                                  .arg(GeneratorRunCount)
                                  .arg(progress.bestMoves));
}

void RandomLabyrinthForm::Finished(std::optional<GeneratedLabyrinth> found) {
    job_.reset();
    SetInputsEnabled(true);
    if (!found) {
        controls_.status->setText(tr("No such labyrinth was found; try other bounds, walls or seed."));
        return;
    }
    controls_.progress->setValue(controls_.progress->maximum());
    accept();
    open_(std::move(*found));
}

void RandomLabyrinthForm::AbandonJob() {
    if (job_) {
        job_->abandoned = true;
        job_->stop.request_stop();
    }
    job_.reset();
}

void RandomLabyrinthForm::CancelClick() {
    if (!Generating()) return QDialog::reject();
    AbandonJob();
    SetInputsEnabled(true);
    controls_.progress->setValue(0);
    controls_.status->setText(tr("Cancelled."));
}

}  // namespace vg::ui
