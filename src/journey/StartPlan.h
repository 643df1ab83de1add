// What a start of the game opens, and how its window is first shown.
#pragma once

namespace vg {

enum class StartOpening { NamedFile, LevelsWindow, LastLabyrinth, Nothing };

struct StartFacts {
    bool fileNamed = false;   // a labyrinth named on the command line
    bool firstStart = false;  // settings that hold nothing yet
    bool reopenLast = false;  // the player keeps reopening the labyrinth played last
};

struct StartPlan {
    StartOpening opening = StartOpening::Nothing;
    // A first start has no remembered zoom or place: the largest zoom that fits the screen, the window centred.
    bool zoomToFitScreen = false;
    bool centreOnScreen = false;
};

// The labyrinth named on the command line; else, at a first start, the levels window; else the labyrinth played
// last, when the player keeps that on; else nothing.
StartPlan PlanStart(StartFacts facts);

}  // namespace vg
