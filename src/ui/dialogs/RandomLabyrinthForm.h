// The random labyrinth dialog: size, difficulty, layout style, walls and seed, the equivalent vantor-cli command,
// the generation off the GUI thread with its progress and Cancel, and the result opened for play or in the editor.
#pragma once

#include <QCheckBox>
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
    // A labyrinth found is handed to `open`, to be played or edited.
    enum class OpenFor { Play, Editing };
    using Open = std::function<void(GeneratedLabyrinth, OpenFor)>;

    // The labyrinth nearest the bounds so far, while the search goes on; null once the search has ended without one
    // (failed or cancelled), so that the window shows its own board again.
    using Preview = std::function<void(const Lattice* board, Dimensions dims)>;

    RandomLabyrinthForm(QWidget* mainWindow, Open open);
    void SetPreview(Preview preview) { preview_ = std::move(preview); }
    ~RandomLabyrinthForm() override;

    // The dialog's controls, for the tests that fill them in.
    struct Controls {
        QSpinBox* rows;
        QSpinBox* cols;
        QComboBox* difficulty;  // the rating bands, then "Custom", which bounds the escape's moves instead
        QSpinBox* minMoves;
        QSpinBox* maxMoves;
        QComboBox* style;  // the layout families, "any" first
        QSpinBox* walls;
        QSpinBox* seed;
        QPushButton* newSeed;
        QLabel* commandLine;
        QLabel* status;
        QProgressBar* progress;
        QPushButton* generate;
        QPushButton* cancel;
        QCheckBox* openInEditor;
    };
    const Controls& Widgets() const { return controls_; }
    bool Generating() const { return job_ != nullptr; }

    GeneratorSettings Settings() const;
    // The size the dialog offers when it opens next: the board's in play, within the sizes it takes.
    void OfferSize(int interiorRows, int interiorCols);

    // Starts the search in a worker thread; the dialog closes and the labyrinth opens when it is found.
    void GenerateClick();
    // For tests, whose searches end before a real pace would show a second report.
    void PaceProgress(ProgressPace pace) { pace_ = std::move(pace); }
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

    void EndPreview();

    Open open_;
    Preview preview_;
    bool previewing_ = false;
    Controls controls_;
    QLabel* band_;  // the preset's ratings
    // The runs the search has ended so far, and so the one it counts as under way.
    int RunsEnded() const;

    // What the search has met so far: the steps each run has made, and the labyrinth nearest the bounds.
    std::array<int, GeneratorRunCount> stepsMade_{};
    GeneratorProgress closest_{};
    // The bar and the status line change at most every two seconds, so that a reader keeps up.
    ProgressPace pace_;
    std::shared_ptr<Job> job_;
};

}  // namespace vg::ui
