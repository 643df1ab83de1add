// The core's journey around the page's game (JourneyBindings.cpp): every chain of commands, from a command to the
// outcome that leaves no question and no replay, between the journey's before and after, as the desktop's door runs
// them; the game left in a labyrinth taken up when it is opened again; the pack's records for the levels list.
import { browserStorage } from './progress.js';

// The player's own play, as the desktop counts it: keys, presses, and the buttons that do what keys do. Only an
// escape among them is the player's.
const LiveCommands = new Set(['keyDown', 'pressCell', 'undo', 'redo', 'restart', 'escapeFromHere']);
// Help asked (the escape from here) or taken (a replay stopped midway, its moves the player's from then on).
const HelpCommands = new Set(['escapeFromHere', 'stopReplay']);

const isOutcome = (result) => Array.isArray(result?.effects);

export class Journey {
  // `changed` is told when an escape changed what the levels list shows.
  constructor(core, game, changed) {
    this.core = core;
    this.rules = core.journeyOf(game, browserStorage);
    this.changed = changed;
    this.levelFiles = new Map(); // a pack level's name → its bytes, once read
    this.chain = null; // 'Live' or 'Command' while a chain is under way
    const journey = this;
    // The game as the page uses it: each command through the journey, every other member as it is.
    this.game = new Proxy(game, {
      get(target, name) {
        const member = target[name];
        if (typeof member !== 'function' || name === 'resume') return member;
        return (...args) => journey.run(target, name, member, args);
      },
    });
  }

  run(game, name, command, args) {
    // A query (the position, a file's bytes) between commands begins nothing: Before only notes the game as it is.
    const starting = this.chain === null;
    if (starting) this.rules.before();
    if (HelpCommands.has(name)) this.rules.noteHelp();
    const outcome = command.apply(game, args);
    if (!isOutcome(outcome)) return outcome;
    if (starting) this.chain = LiveCommands.has(name) ? 'Live' : 'Command';
    this.rules.heard(outcome);
    if (outcome.question || outcome.replay) return outcome;
    const result = this.rules.after(this.chain);
    this.chain = null;
    if (result.escape) this.changed();
    outcome.journey = result;
    return result.resume ? this.resume(game, outcome, result.resume) : outcome;
  }

  // Right after the command that began the labyrinth, as on the desktop: one outcome for the page to play, the
  // labyrinth's opening and then the game taken up; its `journey.resumedAt` the moves made in it.
  resume(game, opened, left) {
    this.rules.before();
    const taken = game.resume(left.moves);
    this.rules.heard(taken);
    this.rules.resumed(left.helped);
    this.rules.after('Command');
    const resumedAt = game.position().history.length; // the moves of it that still make sense on the board
    const effects = [...opened.effects, ...taken.effects];
    return { ...opened, ...taken, effects, journey: { ...opened.journey, resumedAt } };
  }

  // The player's record of a pack level, {solved, solvedWithHelp, best, hints, stars}; null until its file is read.
  levelProgress(name) {
    const bytes = this.levelFiles.get(name);
    return bytes ? this.rules.progressOfFile(bytes) : null;
  }

  // The pack level played last, for a return with no link; null for none or a labyrinth from elsewhere.
  lastLevel(levels) {
    const name = this.rules.lastLabyrinth().replace(/\.lbr$/, '');
    return levels.includes(name) ? name : null;
  }

  // The pack's files, read once after the page is ready, so that the list can tell each level's record.
  async readLevels(levels) {
    await Promise.all(levels.map(async (name) => {
      const response = await fetch(`levels/${encodeURIComponent(name)}.lbr`).catch(() => null);
      if (response?.ok) this.levelFiles.set(name, new Uint8Array(await response.arrayBuffer()));
    }));
    this.changed();
  }
}

// "★★☆": the stars won, then those still to win.
export function starMarks(stars) {
  const won = [stars.escaped, stars.shortest, stars.unhelped].filter(Boolean).length;
  return { won, marks: '★'.repeat(won) + '☆'.repeat(3 - won) };
}
