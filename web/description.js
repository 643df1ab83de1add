// The board and each outcome in words, for the canvas's label and the live region. A stopgap in English until
// the core describes the board itself, as the desktop's speech does.
import { CellExit, CellHero, CellMonster, cellAt, findCell, latticeAt } from './board-view.js';

const ModeNames = ['Play', 'Edit', 'Dead-end', 'Exit'];
const MoveNames = { U: 'up', D: 'down', L: 'left', R: 'right' };

const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;

// Rows and columns count the interior from 1, as the status bar counts the size.
function place(cell) { return `row ${cell.row}, column ${cell.col}`; }

// The way out in the words of a step, as the desktop says it: "up from column 2".
function exitPlace(position, exit) {
  if (exit.row === 0) return `up from column ${exit.col}`;
  if (exit.row === position.rows - 1) return `down from column ${exit.col}`;
  if (exit.col === 0) return `left from row ${exit.row}`;
  return `right from row ${exit.row}`;
}

export function describeBoard(position) {
  const parts = [`Labyrinth of ${plural(position.rows - 2, 'row', 'rows')} and ${plural(position.cols - 2, 'column', 'columns')}.`,
    `${ModeNames[position.mode]} mode.`];
  const hero = findCell(position, CellHero);
  const monster = findCell(position, CellMonster);
  const exit = findCell(position, CellExit);
  if (hero && (hero.row === 0 || hero.col === 0 || hero.row === position.rows - 1 || hero.col === position.cols - 1)) {
    parts.push(`Hero out through the exit ${exitPlace(position, hero)}.`);
  } else if (hero) parts.push(`Hero at ${place(hero)}.`);
  else if (monster && position.mode !== 1) parts.push('Hero caught.');
  if (monster) parts.push(`Monster at ${place(monster)}.`);
  if (exit) parts.push(`Exit ${exitPlace(position, exit)}.`);
  return parts.join(' ');
}

// What a hero move came to: "Moved right", "Blocked by a wall", "Caught", "Escaped in 6 moves"; `moves` are those
// made since the start, the move itself included.
export function describeTurn(turn, letter, before, moves) {
  if (turn === 'Caught') return 'Caught';
  if (turn === 'Escaped') return `Escaped in ${plural(moves, 'move', 'moves')}`;
  if (letter === 'P') return turn === 'Moved' ? 'Passed' : 'Cannot pass';
  if (turn === 'Moved') return `Moved ${MoveNames[letter]}`;
  const hero = before && findCell(before, CellHero);
  if (hero) {
    const step = { U: [-1, 0], D: [1, 0], L: [0, -1], R: [0, 1] }[letter];
    if (step && latticeAt(before, 2 * hero.row + 1 + step[0], 2 * hero.col + 1 + step[1]) === 1) return 'Blocked by a wall';
    if (step && cellAt(before, { row: hero.row + step[0], col: hero.col + step[1] }) === CellMonster) {
      return 'Blocked by the monster';
    }
  }
  return 'Blocked';
}

// The move a hint's mark asks for, from the hero's cell.
export function describeHint(position, cell) {
  const hero = findCell(position, CellHero);
  if (!hero) return 'Hint shown';
  const dr = cell.row - hero.row, dc = cell.col - hero.col;
  if (!dr && !dc) return 'Hint: pass';
  return `Hint: move ${dr < 0 ? 'up' : dr > 0 ? 'down' : dc < 0 ? 'left' : 'right'}`;
}
