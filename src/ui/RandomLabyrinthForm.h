// The random labyrinth dialog: size, difficulty, walls and seed, the equivalent vantor-cli command, and
// the generation off the GUI thread with its progress and Cancel.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <atomic>
#include <memory>
#include <stop_token>

#include "levels/LabyrinthGenerator.h"
#include "session/Game.h"

namespace vg::ui {

class RandomLabyrinthForm : public QDialog {
    Q_OBJECT
public:
    RandomLabyrinthForm(QWidget* mainWindow, Game& game);
    ~RandomLabyrinthForm() override;

    QSpinBox& Rows() const { return *rows_; }
    QSpinBox& Cols() const { return *cols_; }
    // The presets, then "Custom", which frees the two bounds.
    QComboBox& DifficultyBox() const { return *difficulty_; }
    QSpinBox& MinMoves() const { return *minMoves_; }
    QSpinBox& MaxMoves() const { return *maxMoves_; }
    QSpinBox& Walls() const { return *walls_; }
    QSpinBox& Seed() const { return *seed_; }
    QLabel& CommandLine() const { return *commandLine_; }
    QLabel& Status() const { return *status_; }
    QProgressBar& Progress() const { return *progress_; }
    QPushButton& GenerateButton() const { return *generate_; }
    QPushButton& CancelButton() const { return *cancel_; }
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
    void ShowProgress(const GeneratorProgress& progress);
    void Finished(std::optional<GeneratedLabyrinth> found);
    void SetInputsEnabled(bool enabled);
    void AbandonJob();

    Game& game_;
    QSpinBox* rows_;
    QSpinBox* cols_;
    QComboBox* difficulty_;
    QSpinBox* minMoves_;
    QSpinBox* maxMoves_;
    QSpinBox* walls_;
    QSpinBox* seed_;
    QPushButton* newSeed_;
    QLabel* commandLine_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* generate_;
    QPushButton* cancel_;
    std::shared_ptr<Job> job_;
};

}  // namespace vg::ui
