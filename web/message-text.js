// The core's messages in the player's language, rendered as the desktop's MessageText renders them: the same
// sources, looked up in the same "CoreTexts" context, so one catalogue serves both front ends.
import { arg, formatNumber, formatTenths, tr, trCount } from './i18n.js';
import { keyText } from './key-names.js';

const Core = 'CoreTexts';
let ids = [];

// The ids by their numbers, as the core counts them (src/texts/Message.h), written at build time.
export async function loadMessageIds() {
  ids = await fetch('texts/message-ids.json').then((response) => response.json());
}

const count = (m, index) => m.args[index];
const number = (m, index) => formatNumber(m.args[index]);
const verbatim = (m, index) => m.args[index];
const rating = (m, index) => formatTenths(m.args[index].tenths);
const part = (m, index) => messageText(m.parts[index]);

// The play keys by their names in the player's language; the commands without one by the desktop's menu path.
const CommandTexts = [() => tr(Core, 'File › Open'), () => tr(Core, 'Levels › Continue'),
  () => keyText('Backspace'), () => keyText('Enter'), () => keyText('Ctrl+Z')];
const command = (m, index) => CommandTexts[m.args[index].command]();

const sentences = (m) => m.parts.map(messageText).join(' ');
const joinedParts = (m) => m.parts.map(messageText).join(', ');
// "up and right", "up, right and down".
function sideList(m) {
  const sides = m.parts.map(messageText);
  const last = sides.pop();
  return arg(tr(Core, '%1 and %2'), sides.join(', '), last);
}

const Texts = {
  MissingHero: () => tr(Core, "Where is Vantor?"),
  MissingExit: () => tr(Core, "Exit not found!!!"),
  MissingMonster: () => tr(Core, "From who run away?"),
  ErrorFile: () => tr(Core, "Error File!!!"),
  NoFileNameYet: () => tr(Core, "oi oi oi"),
  NotAPiece: () => tr(Core, "ou nou!"),
  FindSolution: () => tr(Core, "Find solution!"),
  FindBetterSolution: () => tr(Core, "Find better solution!"),
  SaveLabyrinthAndSolution: () => tr(Core, "            Save labirint and solution?"),
  SaveSolution: () => tr(Core, "\t   Save solution?"),
  GameTitle: () => tr(Core, "Vantor and Grusvald"),
  SolverTreeSize: (m) => arg(tr(Core, "Всего %1 вершин.\nГлубина дерева=%2"), number(m, 0), number(m, 1)),
  SolverSolution: (m) => trCount(Core, "Решение в %Ln ходов.", count(m, 0)),
  SolverNoSolution: () => tr(Core, "Решения нет."),
  ModePlay: () => tr(Core, "Play"),
  ModeEdit: () => tr(Core, "Edit"),
  ModeDeadEnd: () => tr(Core, "Dead-end"),
  ModeExit: () => tr(Core, "Exit"),
  CaughtMode: () => tr(Core, "Dead-End"),
  SizePanel: (m) => number(m, 0) + 'x' + number(m, 1),
  CountPanel: (m) => number(m, 0),
  NoSolutionPanel: () => tr(Core, "no"),
  NoEscapePlayAnyway: () => tr(Core, "This labyrinth has no escape. Play it anyway?"),
  SavedWithoutEscape: () => tr(Core, "Saved; this labyrinth has no escape yet"),
  NoLabyrinthToSolve: (m) => arg(tr(Core, "No labyrinth to solve: open one with %1 or %2"), command(m, 0), command(m, 1)),
  NoEscapeFromHere: () => tr(Core, "No escape from here: take moves back"),
  CaughtHelp: (m) => arg(tr(Core, "Caught: %1 takes the move back, %2 starts again"), command(m, 0), command(m, 1)),
  EscapedHelp: (m) => arg(tr(Core, "Escaped: %1 starts again"), command(m, 0)),
  NoEscapeAtAll: () => tr(Core, "This labyrinth has no escape."),
  ShortestNotLonger: (m) => trCount(Core, "The shortest escape takes %Ln moves; the recorded solution is not longer.", count(m, 0)),
  SaveChanges: () => tr(Core, "Save changes?"),
  CannotOpenFile: (m) => arg(tr(Core, "Cannot open file %1"), verbatim(m, 0)),
  CannotOpenFileBecause: (m) => arg(tr(Core, "Cannot open file %1: %2"), verbatim(m, 0), part(m, 0)),
  CannotCreateFile: (m) => arg(tr(Core, "Cannot create file %1: %2"), verbatim(m, 0), part(m, 0)),
  ReasonFolder: () => tr(Core, "a folder, not a file"),
  ReasonDevice: () => tr(Core, "a device, not a file"),
  ReasonPipe: () => tr(Core, "a pipe, not a file"),
  ReasonSocket: () => tr(Core, "a socket, not a file"),
  ReasonNotRegularFile: () => tr(Core, "not a regular file"),
  ReasonNoSpace: () => tr(Core, "no space left on the device"),
  ReasonQuotaUsedUp: () => tr(Core, "the disk quota is used up"),
  ReasonPermissionDenied: () => tr(Core, "permission denied"),
  ReasonReadOnlyFileSystem: () => tr(Core, "the file system is read-only"),
  ReasonFileSizeLimit: () => tr(Core, "the file size limit was reached"),
  ReasonNoSuchFolder: () => tr(Core, "the folder does not exist"),
  ReasonPathNotAFolder: () => tr(Core, "a part of the path is not a folder"),
  ReasonTooManyLinks: () => tr(Core, "too many symbolic links"),
  ReasonNameTooLong: () => tr(Core, "the name is too long"),
  ReasonDeviceError: () => tr(Core, "the device reported an error"),
  ReasonLinkNotFollowed: () => tr(Core, "another user's link in a shared folder, not followed"),
  ReasonChangedWhileOpened: () => tr(Core, "the file changed while it was opened"),
  ReasonNoSuchFile: () => tr(Core, "no such file"),
  ReasonNoName: () => tr(Core, "no file name given"),
  ReasonTooLarge: (m) => arg(tr(Core, "larger than any labyrinth (%1 bytes)"), number(m, 0)),
  ReasonLargerThan: (m) => arg(tr(Core, "larger than any labyrinth (more than %1 bytes)"), number(m, 0)),
  ReasonPlatform: (m) => verbatim(m, 0),
  NotAnInteger: (m) => arg(tr(Core, "'%1' is not a valid integer value"), verbatim(m, 0)),
  RangeCheckError: () => tr(Core, "Range check error"),
  SizeOutOfRange: (m) => arg(tr(Core, "Labyrinth size %1 is out of range: rows and columns must be %2 to %3"), number(m, 0), number(m, 1), number(m, 2)),
  CannotSolveHeroes: (m) => arg(tr(Core, "Cannot solve: the labyrinth must hold exactly one hero, it holds %1."), number(m, 0)),
  CannotSolveMonsters: (m) => arg(tr(Core, "Cannot solve: the labyrinth must hold exactly one monster, it holds %1."), number(m, 0)),
  CannotSolveExits: (m) => arg(tr(Core, "Cannot solve: the labyrinth must hold exactly one exit, it holds %1."), number(m, 0)),
  EditVerdict: (m) => joinedParts(m),
  VerdictNoHero: () => tr(Core, "no hero"),
  VerdictNoMonster: () => tr(Core, "no monster"),
  VerdictNoExit: () => tr(Core, "no exit"),
  VerdictHeroes: (m) => trCount(Core, "%Ln heroes", count(m, 0)),
  VerdictMonsters: (m) => trCount(Core, "%Ln monsters", count(m, 0)),
  VerdictExits: (m) => trCount(Core, "%Ln exits", count(m, 0)),
  VerdictEscapeIn: (m) => trCount(Core, "escape in %Ln", count(m, 0)),
  VerdictOnlyEscapeIn: (m) => trCount(Core, "escape in %Ln (the only one)", count(m, 0)),
  VerdictEqualEscapes: (m) => trCount(Core, "%Ln equal escapes", count(m, 0)),
  VerdictAtLeastEqualEscapes: (m) => trCount(Core, "at least %Ln equal escapes", count(m, 0)),
  VerdictNoEscape: () => tr(Core, "no escape"),
  VerdictRating: (m) => arg(tr(Core, "rating %1 %2"), rating(m, 0), part(m, 0)),
  EditChangedPuzzle: (m) => arg(tr(Core, "%1: escape %2 → %3, rating %4 → %5"), part(m, 0), number(m, 0), number(m, 1), rating(m, 2), rating(m, 3)),
  EditLostEscape: (m) => arg(tr(Core, "%1: escape %2 → none"), part(m, 0), number(m, 0)),
  EditCleared: () => tr(Core, "walls cleared"),
  EditMirrored: () => tr(Core, "mirrored"),
  EditRotated: () => tr(Core, "rotated"),
  EditResized: () => tr(Core, "resized"),
  EditDroppedHero: () => tr(Core, "the resize dropped the hero"),
  EditDroppedMonster: () => tr(Core, "the resize dropped the monster"),
  EditDroppedExit: () => tr(Core, "the resize dropped the exit"),
  VerdictSolutionDropped: () => tr(Core, "the recorded solution no longer escapes"),
  RatingWithBand: (m) => rating(m, 0) + ' ' + part(m, 0),
  BandEasy: () => tr(Core, "Easy"),
  BandMedium: () => tr(Core, "Medium"),
  BandHard: () => tr(Core, "Hard"),
  BandFiendish: () => tr(Core, "Fiendish"),
  BandNightmare: () => tr(Core, "Nightmare"),
  GeneratorRowsAndColumns: (m) => arg(tr(Core, "Rows and columns must be 1 to %1"), number(m, 0)),
  GeneratorOneByOne: () => tr(Core, "A 1 by 1 interior has no room for two pieces"),
  GeneratorLeastMoves: () => tr(Core, "The least number of moves must be at least 1"),
  GeneratorGreatestMoves: () => tr(Core, "The greatest number of moves must not be less than the least"),
  GeneratorPlainRun: () => tr(Core, "The most moves in a row without a decision must be at least 0"),
  GeneratorWallShare: () => tr(Core, "The share of walls must be 0 to 100 percent"),
  GeneratorRatingRange: () => tr(Core, "The rating must run from a low to a high end within 1.0 to 10.0"),
  Sentences: (m) => sentences(m),
  BoardSize: (m) => arg(tr(Core, "Labyrinth of %1 rows and %2 columns."), number(m, 0), number(m, 1)),
  InPlayMode: () => tr(Core, "Play mode."),
  InEditMode: () => tr(Core, "Edit mode."),
  HeroIsCaught: () => tr(Core, "The hero is caught."),
  HeroHasEscaped: () => tr(Core, "The hero has escaped."),
  NoHero: () => tr(Core, "No hero."),
  HeroAt: (m) => arg(tr(Core, "Hero at row %1, column %2."), number(m, 0), number(m, 1)),
  MonsterAt: (m) => arg(tr(Core, "Monster at row %1, column %2."), number(m, 0), number(m, 1)),
  NoMonster: () => tr(Core, "No monster."),
  NoExit: () => tr(Core, "No exit."),
  ExitOnTop: (m) => arg(tr(Core, "Exit up from column %1."), number(m, 0)),
  ExitOnBottom: (m) => arg(tr(Core, "Exit down from column %1."), number(m, 0)),
  ExitOnLeft: (m) => arg(tr(Core, "Exit left from row %1."), number(m, 0)),
  ExitOnRight: (m) => arg(tr(Core, "Exit right from row %1."), number(m, 0)),
  MovedUp: () => tr(Core, "Moved up."),
  MovedDown: () => tr(Core, "Moved down."),
  MovedLeft: () => tr(Core, "Moved left."),
  MovedRight: () => tr(Core, "Moved right."),
  StayedWhereYouAre: () => tr(Core, "Stayed where you are."),
  Blocked: () => tr(Core, "Blocked."),
  BlockedByWall: () => tr(Core, "Blocked by a wall."),
  BlockedByMonster: () => tr(Core, "Blocked by the monster."),
  // The English singular apart: the source is the English, and no English translation is loaded.
  CaughtByMonster: () => tr(Core, "Caught by the monster."),
  // The English singular apart: the source is the English, and no English catalogue is loaded.
  EscapedIn: (m) => (count(m, 0) === 1 ? tr(Core, 'Escaped in 1 move.') : trCount(Core, 'Escaped in %Ln moves.', count(m, 0))),
  MoveTakenBack: () => tr(Core, "Move taken back."),
  StartedAgain: () => tr(Core, "Started again."),
  LabyrinthOpened: (m) => arg(tr(Core, "Opened %1."), verbatim(m, 0)),
  NewLabyrinth: () => tr(Core, "New labyrinth."),
  // A side of a cell, the direction of a step
  SideUp: () => tr(Core, "up"),
  SideDown: () => tr(Core, "down"),
  SideLeft: () => tr(Core, "left"),
  SideRight: () => tr(Core, "right"),
  NoWallsAround: () => tr(Core, "No walls around the hero."),
  WallsOnEverySide: () => tr(Core, "Walls on every side."),
  WallToThe: (m) => arg(tr(Core, "Wall %1."), part(m, 0)),
  WallsToThe: (m) => arg(tr(Core, "Walls %1."), sideList(m)),
  ExitToThe: (m) => arg(tr(Core, "The exit is one step %1."), part(m, 0)),
  MonsterNextTo: (m) => arg(tr(Core, "The monster is one step %1."), part(m, 0)),
  CaughtAt: (m) => arg(tr(Core, "Caught at row %1, column %2."), number(m, 0), number(m, 1)),
  HintStay: () => tr(Core, "Hint: stay where you are."),
  HintUp: () => tr(Core, "Hint: up."),
  HintDown: () => tr(Core, "Hint: down."),
  HintLeft: () => tr(Core, "Hint: left."),
  HintRight: () => tr(Core, "Hint: right."),
  EscapeShownOnBoard: (m) => trCount(Core, "The shortest escape is drawn on the board: %Ln moves.", count(m, 0)),
  NoEscapeToShow: () => tr(Core, "There is no escape to show."),
  ChaptersBadLine: (m) => arg(tr(Core, "chapters.txt, line %1: a chapter is FIRST-LAST (two digits each), a tab, its title, a tab and its idea"), number(m, 0)),
  ChapterEndsBeforeItBegins: (m) => arg(tr(Core, "chapters.txt, line %1: the chapter's last level comes before its first"), number(m, 0)),
  ChaptersOutOfOrder: (m) => arg(tr(Core, "chapters.txt, line %1: the chapter begins before the one above it"), number(m, 0)),
  ChaptersOverlap: (m) => arg(tr(Core, "chapters.txt, line %1: level %2 is already in the chapter above"), number(m, 0), verbatim(m, 1)),
  ChaptersGap: (m) => arg(tr(Core, "chapters.txt, line %1: level %2 is in no chapter, between this one and the one above"), number(m, 0), verbatim(m, 1)),
  ChapterLevelMissing: (m) => arg(tr(Core, "chapters.txt, line %1: the chapter names level %2, which the folder does not hold"), number(m, 0), verbatim(m, 1)),
  LevelInNoChapter: (m) => arg(tr(Core, "chapters.txt: no chapter holds %1"), verbatim(m, 0)),
  LevelNumberTwice: (m) => arg(tr(Core, "Two levels are numbered %1"), verbatim(m, 0)),
  ChapterOpens: (m) => arg(tr(Core, "New chapter, %1: %2"), verbatim(m, 0), verbatim(m, 1)),
  WayOutLost: (m) => arg(tr(Core, "No way out from here any more: %1 takes the move back"), command(m, 0)),
  CodeMissing: () => tr(Core, "No labyrinth code found"),
  CodeBadLength: () => tr(Core, "The labyrinth code is cut short or has a character too many"),
  CodeBadCharacter: (m) => arg(tr(Core, 'The labyrinth code cannot hold "%1" (character %2)'), verbatim(m, 0), number(m, 1)),
  CellAt: (m) => arg(tr(Core, "Row %1, column %2: %3."), number(m, 0), number(m, 1), m.parts.map(messageText).join('; ')),
  CellNoWalls: () => tr(Core, "no walls"),
  CellWall: (m) => arg(tr(Core, "wall %1"), part(m, 0)),
  CellWalls: (m) => arg(tr(Core, "walls %1"), sideList(m)),
  CellWallsEverySide: () => tr(Core, "walls on every side"),
  CellHeroHere: () => tr(Core, "hero here"),
  CellMonsterHere: () => tr(Core, "monster here"),
  CellCaughtHere: () => tr(Core, "the hero caught here"),
  CellExitHere: () => tr(Core, "exit here"),
  CellExitBeside: (m) => arg(tr(Core, "exit %1"), part(m, 0)),
  EdgeOfLabyrinth: () => tr(Core, "Edge of the labyrinth."),
};

// A message of the core ({id, args, parts}) in the player's language; its English as the core wrote it for an id
// this page does not know.
export function messageText(message) {
  const render = Texts[ids[message.id]];
  return render ? render(message) : message.english;
}

// Every id the core has and the page cannot render: none, or the page is out of date with the core.
export function unrenderedIds() { return ids.filter((name) => !Texts[name]); }
