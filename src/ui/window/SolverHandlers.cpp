// The solver's handlers, which exist without a caller because the original game carries its solver unbound: no
// menu item, key or control invokes them.
#include "window/TMainForm.h"

namespace vg::ui {

void TMainForm::Solve1Click() { RunGame(&Game::Solve1Click); }
void TMainForm::ShowSolve1Click() { RunGame(&Game::ShowSolve1Click); }
void TMainForm::Modify1Click() {
    door_->Run([this] {
        game_.Modify1Click();
        return Outcome{};
    });
}

}  // namespace vg::ui
