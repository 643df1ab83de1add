// The page: the wasm core's game played through its outcomes. Keys, pointer and buttons become the core's commands;
// each outcome is drawn (slides from its steps), said once in the live region, and its question asked.
import VantorCore from './vantor-core.js';
import { BoardView, CellHero, findCell } from './board-view.js';
import { describeBoard, describeHint, describeTurn } from './description.js';
import { decodeLabyrinth, linkTo, linkedLabyrinth } from './links.js';
import { Journey, starMarks } from './journey.js';

const $ = (id) => document.getElementById(id);
const core = await VantorCore();
const journey = new Journey(core, new core.Game(), () => showLevels());
const game = journey.game;
const view = new BoardView($('board'));
const levels = await fetch('levels/index.json').then((response) => response.json()).catch(() => []);
const KeyMoves = { ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', ' ': 'Space' };
const KeyLetters = { Up: 'U', Down: 'D', Left: 'L', Right: 'R', Space: 'P' };
const SwipeDistance = 24; // CSS pixels a touch must travel to be a swipe rather than a tap

let position = game.position();
let current = { fileName: '', level: null }; // the labyrinth open, and its pack level's name if it is one
let commands = Promise.resolve();
let pending = 0;
let stopRequested = false;

// Commands run one after another, each played out (slides, questions, replays) before the next begins. `context`
// says how to speak of the outcome; as a function, it is asked when the command runs, from the position then.
function enqueue(command, context = {}) {
  if (pending > 8) return commands; // a held key does not pile up moves far beyond what the eye can follow
  ++pending;
  commands = commands.then(() => {
    const said = typeof context === 'function' ? context() : context;
    return play(command(), said);
  }).catch((error) => console.error(error))
    .finally(() => --pending);
  return commands;
}

async function play(outcome, { letter = null, said = null } = {}) {
  if (!outcome) return;
  const before = position;
  position = game.position();
  view.hint = null;
  $('notice').hidden = true;
  const steps = [];
  const messages = [];
  let speech = said;
  let shownMoves = null; // a shown solution's moves made: the player's own count stays what it is
  for (const effect of outcome.effects) {
    switch (effect.kind) {
      case 'PieceStep': steps.push(effect); break;
      case 'PanelShown': $(`panel-${effect.panel}`).textContent = effect.text.english; break;
      case 'MenuItemShown': $(effect.item === 'Save' ? 'save' : 'solution').disabled = !effect.enabled; break;
      case 'HintShown': view.hint = effect.cell; speech = describeHint(position, effect.cell); break;
      case 'NoticeShown': showNotice(effect.text.english); speech = effect.text.english; break;
      case 'MessageShown': messages.push(effect.text.english); break;
      case 'LabyrinthBegun': begin(effect.fileName); break;
      case 'LabyrinthWritten': download(effect.fileName); break;
      case 'ReplayProgress':
        shownMoves = effect.movesMade;
        $('panel-Moves').textContent = String(shownMoves);
        break;
      default: break;
    }
  }
  if (outcome.turn) speech = describeTurn(outcome.turn, letter, before, shownMoves ?? position.history.length);
  if (outcome.journey?.resumedAt) {
    speech = `Resumed at move ${outcome.journey.resumedAt} — Enter starts again`;
    showNotice(speech);
  }
  if (messages.length && !speech) speech = messages.join(' ');
  if (speech) say(speech);
  await view.show(position, steps);
  $('board').setAttribute('aria-label', describeBoard(position));
  for (const text of messages) await tell(text);
  if (outcome.question) return play(await ask(outcome.question));
  if (outcome.replay) {
    if (stopRequested) return play(game.stopReplay(), { said: 'Replay stopped' });
    return play(game.replayNextMove(), { letter: outcome.replay[0] });
  }
  stopRequested = false;
}

function say(text) {
  const announcer = $('announcer');
  // A text equal to the one before is still a new outcome: the region is emptied first, so it is said again.
  announcer.textContent = '';
  requestAnimationFrame(() => { announcer.textContent = text; });
}

function showNotice(text) {
  $('notice').textContent = text;
  $('notice').hidden = false;
}

function begin(fileName) {
  const name = fileName.replace(/\.lbr$/, '');
  current = { fileName, level: levels.includes(name) ? name : null };
  document.title = fileName ? `${name} — Vantor and Grusvald` : 'Vantor and Grusvald';
  $('title').textContent = fileName ? name : 'Vantor and Grusvald';
  showLevels();
}

// A dialog with a caption, a text and buttons, each resolving with what its choice gives.
function dialog(caption, text, choices, naming = false) {
  const box = $('question');
  $('question-caption').textContent = caption;
  $('question-text').textContent = text;
  $('question-name-label').hidden = !naming;
  const buttons = $('question-buttons');
  buttons.replaceChildren();
  return new Promise((resolve) => {
    for (const [label, choose] of choices) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', () => {
        box.close();
        resolve(choose());
      });
      buttons.append(button);
    }
    box.showModal();
  });
}

// A question is a state of the game: the dialog's button is the command that answers it.
function ask(question) {
  const answer = (reply) => () => game.answer(reply);
  if (question.id === 'FileToSaveAs') {
    $('question-name').value = current.fileName || 'labyrinth.lbr';
    const saveAs = () => game.saveAs(withExtension($('question-name').value.trim()));
    return dialog('Save as', '', [['Save', saveAs], ['Cancel', answer('Cancel')]], true);
  }
  const choices = question.id === 'SaveChanges'
    ? [['Save', answer('Yes')], ['Discard', answer('No')], ['Cancel', answer('Cancel')]]
    : [['OK', answer('Yes')], ['Cancel', answer('Cancel')]];
  return dialog(question.caption.english.trim(), question.text.english.trim(), choices);
}

// A message box of the core's: read, then closed.
function tell(text) { return dialog('Vantor and Grusvald', text, [['OK', () => undefined]]); }

function withExtension(name) { return /\.lbr$/i.test(name) ? name : `${name || 'labyrinth'}.lbr`; }

function download(fileName) {
  const bytes = game.fileBytes(fileName);
  if (!bytes) return;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = fileName.split('/').pop();
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

function open(fileName, bytes) { return enqueue(() => game.open(fileName, bytes)); }

async function openLevel(name) {
  const response = await fetch(`levels/${encodeURIComponent(name)}.lbr`);
  if (!response.ok) return say(`No level named ${name}`);
  return open(`${name}.lbr`, new Uint8Array(await response.arrayBuffer()));
}

function showLevels() {
  const list = $('level-list');
  list.replaceChildren(...levels.map((name) => {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = `?level=${encodeURIComponent(name)}`;
    link.textContent = name;
    const progress = journey.levelProgress(name);
    const stars = progress && starMarks(progress.stars);
    if (progress?.solved || progress?.solvedWithHelp) {
      link.classList.add(progress.solved ? 'solved' : 'solved-with-help');
      const words = `${progress.solved ? 'solved' : 'solved with help'}, best escape ${progress.best} moves, `
        + `${stars.won} of 3 stars`;
      link.title = words.replace(/^s/, 'S');
      link.setAttribute('aria-description', words);
    }
    if (name === current.level) link.setAttribute('aria-current', 'true');
    link.addEventListener('click', (event) => {
      event.preventDefault();
      history.replaceState(null, '', link.href);
      openLevel(name);
    });
    item.append(link);
    if (stars?.won) {
      const marks = Object.assign(document.createElement('span'), { className: 'stars', textContent: stars.marks });
      marks.setAttribute('aria-hidden', 'true'); // the link's description says them
      item.append(' ', marks);
    }
    return item;
  }));
}

function typing(target) { return target.closest?.('input, select, textarea, dialog'); }

document.addEventListener('keydown', (event) => {
  if (typing(event.target) || event.altKey || event.metaKey) return;
  const onControl = event.target.closest?.('button, a');
  if (event.ctrlKey) {
    if (event.key === 'y' || (event.key === 'Z' && event.shiftKey)) redo();
    else return;
  } else if (KeyMoves[event.key] && !(event.key === ' ' && onControl)) {
    const name = KeyMoves[event.key];
    enqueue(() => game.keyDown(name), { letter: KeyLetters[name] });
  } else if (event.key === 'Backspace') {
    enqueue(() => game.keyDown('Backspace'), { said: 'Move taken back' });
  } else if (event.key === 'Enter' && !onControl) {
    enqueue(() => game.keyDown('Enter'), { said: 'Started again' });
  } else if (event.key === 'h' || event.key === 'H') {
    enqueue(() => (event.shiftKey ? game.escapeFromHere() : game.hint()));
  } else if (event.key === 'Escape') {
    stopRequested = pending > 0;
    return;
  } else return;
  event.preventDefault();
});

// A touch that travels is a swipe, a step that way; a press that stays is a click on that cell (the hero's own
// cell passes), which the core judges. A right click takes the last move back.
let pressed = null;
const canvas = $('board');
canvas.addEventListener('pointerdown', (event) => {
  if (event.button === 0) pressed = { x: event.offsetX, y: event.offsetY };
});
canvas.addEventListener('pointerup', (event) => {
  if (!pressed || event.button !== 0) return;
  const dx = event.offsetX - pressed.x, dy = event.offsetY - pressed.y;
  pressed = null;
  if (Math.hypot(dx, dy) >= SwipeDistance) {
    const name = Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 'Right' : 'Left') : (dy > 0 ? 'Down' : 'Up');
    return enqueue(() => game.keyDown(name), { letter: KeyLetters[name] });
  }
  const cell = view.cellAtPoint(event.offsetX, event.offsetY);
  enqueue(() => game.pressCell(cell.row, cell.col), () => ({ letter: pressedLetter(cell) }));
});
canvas.addEventListener('contextmenu', (event) => {
  event.preventDefault();
  enqueue(() => game.undo(), { said: 'Move taken back' });
});

// The letter of the move a press on `cell` asks for, so that its outcome can be said; the core decides the move.
function pressedLetter(cell) {
  const hero = findCell(position, CellHero);
  if (!hero) return null;
  const dr = cell.row - hero.row, dc = cell.col - hero.col;
  if (!dr && !dc) return 'P';
  if (Math.abs(dr) + Math.abs(dc) !== 1) return null;
  return dr ? (dr > 0 ? 'D' : 'U') : (dc > 0 ? 'R' : 'L');
}

// Redo plays the move taken back last, the undone list's last letter.
function redo() { enqueue(() => game.redo(), () => ({ letter: position.undone.at(-1) ?? null })); }

$('undo').addEventListener('click', () => enqueue(() => game.undo(), { said: 'Move taken back' }));
$('redo').addEventListener('click', redo);
$('restart').addEventListener('click', () => enqueue(() => game.restart(), { said: 'Started again' }));
$('hint').addEventListener('click', () => enqueue(() => game.hint()));
$('solution').addEventListener('click', () => enqueue(() => game.showSolution(), { said: 'Showing the solution' }));
$('save').addEventListener('click', () => enqueue(() => game.save()));
$('copy-link').addEventListener('click', async () => {
  const bytes = game.fileBytes(current.fileName);
  if (!bytes) return say('Nothing to link to: open a labyrinth first');
  const link = linkTo(location, bytes);
  history.replaceState(null, '', link);
  try {
    await navigator.clipboard.writeText(link);
    say('Link copied');
  } catch {
    say('Link in the address bar');
  }
});

$('open-file').addEventListener('click', () => $('file-picker').click());
$('file-picker').addEventListener('change', async (event) => {
  const [file] = event.target.files;
  if (file) open(file.name, new Uint8Array(await file.arrayBuffer()));
  event.target.value = '';
});
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  $('drop-hint').hidden = false;
});
document.addEventListener('dragleave', (event) => {
  if (!event.relatedTarget) $('drop-hint').hidden = true;
});
document.addEventListener('drop', async (event) => {
  event.preventDefault();
  $('drop-hint').hidden = true;
  const [file] = event.dataTransfer.files;
  if (file) open(file.name, new Uint8Array(await file.arrayBuffer()));
});

async function openLinked() {
  const linked = linkedLabyrinth(location);
  if (linked?.code !== undefined) {
    const bytes = decodeLabyrinth(linked.code);
    if (bytes) return open('linked.lbr', bytes);
    say('The link holds no labyrinth');
  } else if (linked?.level) return openLevel(linked.level);
  if (levels.length) return openLevel(journey.lastLevel(levels) ?? levels[0]);
}
window.addEventListener('hashchange', openLinked);

showLevels();
await enqueue(() => game.start());
await openLinked();
await commands;
// For the tests and the README's figure: when the first frame was drawn, and that the page is ready.
document.documentElement.dataset.firstFrameMs = String(Math.round(view.firstFrame ?? performance.now()));
document.documentElement.dataset.ready = 'true';
window.vantor = { core, game, view };
journey.readLevels(levels).then(() => { document.documentElement.dataset.levelsRead = 'true'; });
