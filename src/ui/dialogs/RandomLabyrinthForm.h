// The random labyrinth dialog: size, difficulty, walls and seed, the equivalent vantor-cli command, and
// the generation off the GUI thread with its progress and Cancel.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>

#include "dialogs/ProgressPace.h"
#include "levels/Difficulty.h"
#include "levels/LabyrinthGenerator.h"

namespace vg::ui {

class RandomLabyrinthForm : public QDialog {
    Q_OBJECT
public:
    // A labyrinth found is handed to `open`.
    using Open = std::function<void(GeneratedLabyrinth)>;

    RandomLabyrinthForm(QWidget* mainWindow, Open open);
    ~RandomLabyrinthForm() override;

    // The dialog's controls, for the tests that fill them in.
    struct Controls {
        QSpinBox* rows;
        QSpinBox* cols;
        QComboBox* difficulty;  // the rating bands, then "Custom", which bounds the escape's moves instead
        QSpinBox* minMoves;
        QSpinBox* maxMoves;
        QSpinBox* walls;
        QSpinBox* seed;
        QPushButton* newSeed;
        QLabel* commandLine;
        QLabel* status;
        QProgressBar* progress;
        QPushButton* generate;
        QPushButton* cancel;
    };
    const Controls& Widgets() const { return controls_; }
    bool Generating() const { return job_ != nullptr; }

    GeneratorSettings Settings() const;

    // Starts the search in a worker thread; the dialog closes and the labyrinth opens when it is found.
    void GenerateClick();
    // While generating, abandons the search and keeps the dialog; otherwise closes it.
    void CancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { CancelClick(); }

private:
    // What the worker shares with the dialog; the dialog may be gone before the worker ends.
    struct Job {
        std::atomic<bool> abandoned = false;
        std::stop_source stop;
    };

    void PresetChanged();
    void UpdateCommandLine();
    // The preset chosen, or nullopt for "Custom".
    std::optional<Difficulty> Preset() const;
    void ShowProgress(const GeneratorProgress& progress);
    QString Closest() const;
    QString Failure() const;
    void Finished(std::optional<GeneratedLabyrinth> found);
    void SetInputsEnabled(bool enabled);
    void AbandonJob();

    Open open_;
    Controls controls_;
    QLabel* band_;  // the preset's ratings
    // What the search has met so far: the steps each run has made, and the labyrinth nearest the bounds.
    std::array<int, GeneratorRunCount> stepsMade_{};
    GeneratorProgress closest_{};
    // The bar and the status line change at most every two seconds, so that a reader keeps up.
    ProgressPace pace_;
    std::shared_ptr<Job> job_;
};

}  // namespace vg::ui
