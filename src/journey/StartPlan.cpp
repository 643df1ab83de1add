// A named file wins even at a first start: a player who names one knows what to play.
#include "journey/StartPlan.h"

namespace vg {

StartPlan PlanStart(StartFacts facts) {
    StartPlan plan;
    plan.zoomToFitScreen = facts.firstStart;
    plan.centreOnScreen = facts.firstStart;
    if (facts.fileNamed) {
        plan.opening = StartOpening::NamedFile;
    } else if (facts.firstStart) {
        plan.opening = StartOpening::LevelsWindow;
    } else {
        plan.opening = facts.reopenLast ? StartOpening::LastLabyrinth : StartOpening::Nothing;
    }
    return plan;
}

}  // namespace vg
