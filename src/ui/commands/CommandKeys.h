// The keys of the window's commands: the menus bind them, and the notes over the board and the help name them.
#pragma once

#include <QKeySequence>
#include <QList>

namespace vg::ui {

inline const QKeySequence LevelsWindowKey{Qt::CTRL | Qt::Key_L};
inline const QKeySequence ContinueKey{Qt::CTRL | Qt::Key_K};
inline const QKeySequence NextLabyrinthKey{Qt::Key_PageDown};
inline const QKeySequence PreviousLabyrinthKey{Qt::Key_PageUp};
inline const QKeySequence UndoMoveKey{Qt::CTRL | Qt::Key_Z};
inline const QKeySequence RestartKey{Qt::CTRL | Qt::Key_R};
inline const QKeySequence HintKey{Qt::Key_H};
inline const QKeySequence EscapeFromHereKey{Qt::SHIFT | Qt::Key_H};
inline const QKeySequence HowToPlayKey{Qt::Key_F1};
// Options > Edit, and Options > Show Solution as KDE's card games bind their Demo.
inline const QKeySequence EditKey{Qt::CTRL | Qt::Key_E};
inline const QKeySequence ShowSolutionKey{Qt::CTRL | Qt::Key_D};
// Say where the pieces are, and which walls stand around the hero (View > Describe the Board, Walls Around the Hero).
inline const QKeySequence DescribeBoardKey{Qt::Key_W};
inline const QKeySequence WallsAroundHeroKey{Qt::SHIFT | Qt::Key_W};
// Opens the first menu, as F10 does in GNOME's and KDE's programs.
inline const QKeySequence FirstMenuKey{Qt::Key_F10};
inline const QList<QKeySequence> RedoMoveKeys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
// The Editor menu's: Test and Back to Editing on one key, the whole-board edits on Ctrl+Shift and a letter.
inline const QKeySequence TestKey{Qt::Key_F5};
inline const QKeySequence ClearInnerWallsKey{Qt::CTRL | Qt::Key_Delete};
inline const QKeySequence MirrorLeftRightKey{Qt::CTRL | Qt::SHIFT | Qt::Key_H};
inline const QKeySequence MirrorTopBottomKey{Qt::CTRL | Qt::SHIFT | Qt::Key_V};
inline const QKeySequence RotateQuarterTurnKey{Qt::CTRL | Qt::SHIFT | Qt::Key_T};
inline const QKeySequence ResizeKey{Qt::CTRL | Qt::SHIFT | Qt::Key_R};
// Beside Test: the escape shown, and a test without OK's question.
inline const QKeySequence ShowEscapeKey{Qt::Key_F6};
inline const QKeySequence TestFromHereKey{Qt::SHIFT | Qt::Key_F5};
// The editor's keys in Edit mode, at the cell cursor: the hero, the monster and the exit placed.
inline const QKeySequence EditorHeroKey{Qt::Key_H};
inline const QKeySequence EditorMonsterKey{Qt::Key_M};
inline const QKeySequence EditorExitKey{Qt::Key_X};
// The review cursor (View > Review Cursor to the Hero, …): Alt and an arrow steps it, these jump it.
inline const QKeySequence ReviewHeroKey{Qt::CTRL | Qt::ALT | Qt::Key_H};
inline const QKeySequence ReviewMonsterKey{Qt::CTRL | Qt::ALT | Qt::Key_M};
inline const QKeySequence ReviewExitKey{Qt::CTRL | Qt::ALT | Qt::Key_X};

}  // namespace vg::ui
