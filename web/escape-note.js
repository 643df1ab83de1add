// The notes the journey leaves on the board after a game ends, worded as the desktop's: an escape's moves against
// the shortest known escape and the player's best, the star still to win, and the count starting again when the
// moves became the labyrinth's recorded solution; a catch's keys to go on.
import { arg, formatNumber, pageText as text, pageTextCount as counted } from './i18n.js';

// The English singular apart, as the desktop's sources have it.
const escapedIn = (moves) => (moves === 1 ? text('escapedInOne') : counted('escapedIn', moves));

// The fewest moves first, as the note's first line counts moves; nothing once all three are won.
function starStillToWin(escape) {
  if (!escape.held.shortest && escape.shortest !== null) {
    return escape.shortest === 1 ? text('fewestStarInOne') : counted('fewestStar', escape.shortest);
  }
  return escape.held.unhelped ? '' : text('unhelpedStar');
}

// `escape` as the journey gives it: {moves, recorded, recordedLength, shortest, best, won, held}.
export function escapeNote(escape) {
  const shortest = escape.recordedLength === null ? text('noneRecorded') : formatNumber(escape.recordedLength);
  const lines = [`${escapedIn(escape.moves)} ${arg(text('shortestKnown'), shortest, formatNumber(escape.best))}`];
  const star = starStillToWin(escape);
  if (star) lines.push(star);
  if (escape.recorded) lines.push(text('countStartsAgain'));
  return lines.join('\n');
}

export function caughtNote() { return text('caught'); }
