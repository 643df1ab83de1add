// The page: the wasm core's game played through its outcomes. Keys, pointer and buttons become the core's commands;
// each outcome is drawn (slides from its steps), said once in the live region in the core's words, and its question
// asked. Every text is the core's message or the page's own, in the player's language.
import VantorCore from './vantor-core.js';
import { BoardView, CellHero, findCell } from './board-view.js';
import { arg, formatNumber, pageText as text, pageTextCount, preferredLanguage, useLanguage } from './i18n.js';
import { loadMessageIds, messageText } from './message-text.js';
import { keyText } from './key-names.js';
import { caughtNote, escapeNote } from './escape-note.js';
import { PlaceFiles } from './place-files.js';
import { decodeLabyrinth, linkTo, linkedLabyrinth } from './links.js';
import { Journey, starMarks } from './journey.js';
import { LevelRatings } from './level-ratings.js';
import { RandomLabyrinth } from './random-labyrinth.js';
import { loadView, saveView } from './view-choices.js';

const $ = (id) => document.getElementById(id);

await useLanguage(preferredLanguage());
const [core] = await Promise.all([VantorCore(), loadMessageIds()]);
const journey = new Journey(core, new core.Game(), () => showLevels());
const game = journey.game;
const view = new BoardView($('board'));
const files = new PlaceFiles(() => text('fileKind'));
const levels = await fetch('levels/index.json').then((response) => response.json()).catch(() => []);
const KeyMoves = { ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right', ' ': 'Space' };
const SwipeDistance = 24; // CSS pixels a touch must travel to be a swipe rather than a tap
const ModeEdit = 1;

let position = game.position();
let current = { fileName: '', level: null }; // the labyrinth open, and its pack level's name if it is one
let commands = Promise.resolve();
let pending = 0;
let stopRequested = false;
let testing = false; // a labyrinth being edited played by Test, until Back to Editing
// The core's messages on the page, and the note on the board as the function that words it: rendered again on a
// change of language.
const shown = { panels: {}, board: null, notice: null, words: null };

// Commands run one after another, each played out (slides, questions, replays) before the next begins. A held key
// does not pile up moves far beyond what the eye can follow; a stroke of the editor's is never cut short.
const Backlog = { Limited: 'limited', Kept: 'kept' };
function enqueueTask(task, backlog = Backlog.Limited) {
  if (backlog === Backlog.Limited && pending > 8) return commands;
  ++pending;
  commands = commands.then(task)
    .catch((error) => console.error(error))
    .finally(() => --pending);
  return commands;
}
function enqueue(command, backlog = Backlog.Limited) { return enqueueTask(() => play(command()), backlog); }

// A command that replaces the labyrinth runs once its unsaved edits are settled, as on the desktop: "Save changes?"
// first, and the command only when the answer lets it go on.
function replaceLabyrinth(command) {
  return enqueueTask(async () => {
    if (game.hasUnsavedEdits() && !(await settle())) return;
    await play(command());
  });
}
async function settle() {
  let outcome = game.settleUnsavedEdits();
  for (;;) {
    const { settled, question } = outcome;
    await play({ ...outcome, question: null, replay: '' });
    if (settled) return settled === 'GoOn';
    if (!question) return false;
    outcome = await ask(question);
  }
}

async function play(outcome) {
  if (!outcome) return;
  position = game.position();
  view.hint = null;
  showNotice(null);
  const steps = [];
  const messages = [];
  let shownMoves = null; // a shown solution's moves made: the player's own count stays what it is
  const written = [];
  for (const effect of outcome.effects) {
    switch (effect.kind) {
      case 'PieceStep': steps.push(effect); break;
      case 'PanelShown': showPanel(effect.panel, effect.text); break;
      case 'MenuItemShown': $(effect.item === 'Save' ? 'save' : 'solution').disabled = !effect.enabled; break;
      case 'HintShown': view.hint = effect.cell; break;
      case 'NoticeShown': showNotice(effect.text); break;
      case 'MessageShown': messages.push(effect.text); break;
      case 'LabyrinthBegun': begin(effect.fileName); break;
      case 'LabyrinthWritten':
        written.push(effect.fileName);
        noteWritten(effect.fileName);
        break;
      case 'VerdictChanged': showVerdict(); break;
      case 'ReplayProgress':
        shownMoves = effect.movesMade;
        $('panel-Moves').textContent = String(shownMoves);
        break;
      default: break;
    }
  }
  if (outcome.words) shown.words = outcome.words;
  if (outcome.journey?.resumedAt) {
    // The journey took up the game left here: said as the desktop's note says it.
    const resumedAt = formatNumber(outcome.journey.resumedAt);
    showNote(() => arg(text('resumed'), resumedAt));
    say(shown.notice());
  } else if (outcome.words) say(messageText(outcome.words));
  else if (messages.length) say(messages.map(messageText).join(' '));
  showMode();
  await view.show(position, steps);
  shown.board = outcome.board;
  $('board').setAttribute('aria-label', messageText(outcome.board));
  for (const fileName of written) await store(fileName);
  for (const message of messages) await tell(messageText(message));
  // The game's end as the desktop's journey notes it, once all of it has been played.
  if (outcome.journey?.escape) showNote(() => escapeNote(outcome.journey.escape));
  else if (outcome.journey?.caught) showNote(caughtNote);
  if (outcome.question) return play(await ask(outcome.question));
  if (outcome.replay) {
    if (stopRequested) {
      const stopped = await play(game.stopReplay());
      say(arg(text('replayStopped'), keyText('Ctrl+Y')));
      return stopped;
    }
    return play(game.replayNextMove());
  }
  stopRequested = false;
}

function say(words) {
  const announcer = $('announcer');
  // A text equal to the one before is still a new outcome: the region is emptied first, so it is said again.
  announcer.textContent = '';
  requestAnimationFrame(() => { announcer.textContent = words; });
}

function showPanel(panel, message) {
  shown.panels[panel] = message;
  $(`panel-${panel}`).textContent = messageText(message);
}

function showNote(words) {
  shown.notice = words;
  $('notice').hidden = !words;
  if (words) $('notice').textContent = words();
}

function showNotice(message) { showNote(message && (() => messageText(message))); }

// The editor's controls in Edit mode, Back to Editing while a test plays; the verdict as the core gives it.
function showMode() {
  const editing = position.mode === ModeEdit;
  if (editing) testing = false;
  $('editor').hidden = !editing;
  $('controls').hidden = editing;
  $('back-to-editing').hidden = !testing;
  $('edit').disabled = editing || testing;
  for (const button of document.querySelectorAll('#palette button')) {
    button.setAttribute('aria-checked', String(Number(button.dataset.tool) === game.tool()));
  }
  if (editing) showVerdict();
  if (!editing) view.cursor = false;
  view.cursorCell = editing && view.cursor ? game.editCursor() : null;
}

function showVerdict() {
  if (position.mode === ModeEdit) $('verdict').textContent = `${text('verdict')}: ${messageText(game.verdict())}`;
}

function begin(fileName) {
  const name = fileName.replace(/^.*\//, '').replace(/\.lbr$/, '');
  current = { fileName, level: levels.includes(name) ? name : null };
  testing = false;
  showTitle();
  showLevels();
}

// A save under another name makes that file the labyrinth's, as on the desktop: no longer the pack's level.
function noteWritten(fileName) {
  if (fileName === current.fileName) return;
  current = { fileName, level: null };
  showTitle();
  showLevels();
}

function showTitle() {
  const name = current.fileName.replace(/^.*\//, '').replace(/\.lbr$/, '');
  document.title = name ? `${name} — ${text('gameTitle')}` : text('gameTitle');
  $('title').textContent = name || text('gameTitle');
}

// A dialog with a caption, a text and buttons, each resolving with what its choice gives.
// Escape chooses the last button (Cancel, or a message's OK), so that the game's question is always answered.
$('question').addEventListener('cancel', (event) => {
  event.preventDefault();
  $('question-buttons').lastElementChild?.click();
});

function dialog(caption, body, choices, naming = false) {
  const box = $('question');
  $('question-caption').textContent = caption;
  $('question-text').textContent = body;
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

// A question is a state of the game: the dialog's button is the command that answers it. The file to save in is
// the browser's own picker's choice where it has one, written in place; else a name typed here, downloaded.
async function ask(question) {
  const answer = (reply) => () => game.answer(reply);
  if (question.id === 'FileToSaveAs') {
    const suggested = game.position().fileName.replace(/^.*\//, '') || 'labyrinth.lbr';
    const chosen = await files.choose(suggested);
    if (chosen === null) return game.answer('Cancel');
    if (chosen !== undefined) return game.saveAs(chosen);
    $('question-name').value = suggested;
    const saveAs = () => {
      const fileName = withExtension($('question-name').value.trim());
      files.hold(fileName, null);
      return game.saveAs(fileName);
    };
    return dialog(text('saveAs'), '', [[text('save'), saveAs], [text('cancel'), answer('Cancel')]], true);
  }
  const choices = question.id === 'SaveChanges'
    ? [[text('save'), answer('Yes')], [text('discard'), answer('No')], [text('cancel'), answer('Cancel')]]
    : [[text('ok'), answer('Yes')], [text('cancel'), answer('Cancel')]];
  return dialog(messageText(question.caption).trim(), messageText(question.text).trim(), choices);
}

// A message box of the core's: read, then closed.
function tell(body) { return dialog(text('gameTitle'), body, [[text('ok'), () => undefined]]); }

function withExtension(name) { return /\.lbr$/i.test(name) ? name : `${name || 'labyrinth'}.lbr`; }

// The bytes the game wrote, in their file where the browser lets the page write it, else a download.
async function store(fileName) {
  const bytes = game.fileBytes(fileName);
  if (!bytes || (await files.write(fileName, bytes))) return;
  if (files.holds(fileName)) say(arg(text('downloadedInstead'), fileName.split('/').pop()));
  download(fileName, bytes);
}

// The bytes offered as a download under the name the game wrote them to.
function download(fileName, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = fileName.split('/').pop();
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// `handle` the file's own where the browser gave one, for its saves to go back there.
function open(fileName, bytes, handle = null) {
  return replaceLabyrinth(() => {
    files.hold(fileName, handle);
    return game.open(fileName, bytes);
  });
}

async function openLevel(name) {
  const response = await fetch(`levels/${encodeURIComponent(name)}.lbr`);
  if (!response.ok) return say(arg(text('noLevelNamed'), name));
  return open(`${name}.lbr`, new Uint8Array(await response.arrayBuffer()));
}

const ratings = new LevelRatings(levels, () => showLevels());

function showLevels() {
  const list = $('level-list');
  list.replaceChildren(...levels.map((name) => {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = `?level=${encodeURIComponent(name)}`;
    link.textContent = name;
    const details = [];
    const rating = ratings.of(name);
    if (rating) details.push(`${text('rating')} ${messageText(rating)}`);
    const progress = journey.levelProgress(name);
    const stars = progress && starMarks(progress.stars);
    if (progress?.solved || progress?.solvedWithHelp) {
      link.classList.add(progress.solved ? 'solved' : 'solved-with-help');
      const solved = `${text(progress.solved ? 'solved' : 'solvedWithHelp')}, ${text('yourBest')}: `
        + formatNumber(progress.best);
      details.push(solved);
      link.setAttribute('aria-description', `${solved}, ${pageTextCount('starsOfThree', stars.won)}`);
    }
    const note = document.createElement('span');
    note.className = 'level-details';
    note.textContent = details.join('; ');
    if (name === current.level) link.setAttribute('aria-current', 'true');
    link.addEventListener('click', (event) => {
      event.preventDefault();
      history.replaceState(null, '', link.href);
      openLevel(name);
    });
    item.append(link, ' ', note);
    if (stars?.won) {
      const marks = Object.assign(document.createElement('span'), { className: 'stars', textContent: stars.marks });
      marks.setAttribute('aria-hidden', 'true'); // the link's description says them
      item.append(' ', marks);
    }
    return item;
  }));
}

// Every text of the page in the player's language: its own, and the core's messages it shows.
function showTexts() {
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = text(element.dataset.text);
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', text(element.dataset.label));
  }
  for (const element of document.querySelectorAll('[data-keys]')) element.title = keyText(element.dataset.keys);
  for (const [panel, message] of Object.entries(shown.panels)) $(`panel-${panel}`).textContent = messageText(message);
  if (shown.board) $('board').setAttribute('aria-label', messageText(shown.board));
  if (shown.notice) $('notice').textContent = shown.notice();
  if (shown.words) $('announcer').textContent = messageText(shown.words);
  showTitle();
  showVerdict();
  showLevels();
  random.showTexts();
}

function typing(target) { return target.closest?.('input, select, textarea, dialog'); }

document.addEventListener('keydown', (event) => {
  if (typing(event.target) || event.altKey || event.metaKey) return;
  const onControl = event.target.closest?.('button, a');
  const editing = position.mode === ModeEdit;
  if (event.ctrlKey) {
    const redoing = event.key === 'y' || (event.key === 'Z' && event.shiftKey);
    if (redoing) enqueue(() => (editing ? game.redoEdit() : game.redo()));
    else if (event.key === 'z' && editing) enqueue(() => game.undoEdit());
    else return;
  } else if (editing) {
    if (!editorKey(event)) return;
  } else if (KeyMoves[event.key] && !(event.key === ' ' && onControl)) {
    enqueue(() => game.keyDown(KeyMoves[event.key]));
  } else if (event.key === 'Backspace') {
    enqueue(() => game.keyDown('Backspace'));
  } else if (event.key === 'Enter' && !onControl) {
    enqueue(() => game.keyDown('Enter'));
  } else if (event.key === 'h' || event.key === 'H') {
    enqueue(() => (event.shiftKey ? game.escapeFromHere() : game.hint()));
  } else if (event.key === 'Escape') {
    stopRequested = pending > 0;
    return;
  } else return;
  event.preventDefault();
});

// The desktop's editor keys: an arrow moves the cell cursor, Shift with an arrow toggles the wall on that side of
// its cell, H, M and X put the hero, the monster or the exit at it. False for any other key.
const EditorPieceKeys = { h: 1, m: 2, x: 3 };
function editorKey(event) {
  const direction = KeyMoves[event.key];
  const tool = EditorPieceKeys[event.key.toLowerCase()];
  if (direction && direction !== 'Space') {
    enqueue(() => (event.shiftKey ? game.toggleWallAtCursor(direction) : game.moveEditCursor(direction)));
  } else if (tool && !event.shiftKey) {
    enqueue(() => game.placeAtCursor(tool));
  } else return false;
  view.cursor = true;
  return true;
}

// In play, a touch that travels is a swipe, a step that way; a press that stays is a click on that cell (the hero's
// own cell passes), which the core judges; a right click takes the last move back. In Edit mode a press edits at
// its point and a drag draws walls, in the board's units as the core's editor reads them.
let pressed = null;
const canvas = $('board');
const boardUnits = (event) => {
  const rect = canvas.getBoundingClientRect();
  const unit = rect.width / (position.cols * 20 + 2);
  return [Math.floor(event.offsetX / unit), Math.floor(event.offsetY / unit)];
};
canvas.addEventListener('pointerdown', (event) => {
  if (event.button !== 0) return;
  pressed = { x: event.offsetX, y: event.offsetY, editing: position.mode === ModeEdit };
  if (pressed.editing) {
    canvas.setPointerCapture(event.pointerId);
    enqueue(() => game.editAt(...boardUnits(event)), Backlog.Kept);
  }
});
canvas.addEventListener('pointermove', (event) => {
  if (pressed?.editing && event.buttons & 1) enqueue(() => game.dragTo(...boardUnits(event)), Backlog.Kept);
});
canvas.addEventListener('pointerup', (event) => {
  if (!pressed || event.button !== 0) return;
  const { x, y, editing } = pressed;
  pressed = null;
  if (editing) return enqueue(() => { game.endStroke(); return null; }, Backlog.Kept);
  const dx = event.offsetX - x, dy = event.offsetY - y;
  if (Math.hypot(dx, dy) >= SwipeDistance) {
    const name = Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 'Right' : 'Left') : (dy > 0 ? 'Down' : 'Up');
    return enqueue(() => game.keyDown(name));
  }
  const cell = view.cellAtPoint(event.offsetX, event.offsetY);
  enqueue(() => game.pressCell(cell.row, cell.col));
});
canvas.addEventListener('contextmenu', (event) => {
  event.preventDefault();
  if (position.mode !== ModeEdit) enqueue(() => game.undo());
});

const click = (id, command) => $(id).addEventListener('click', () => enqueue(command));
click('undo', () => game.undo());
click('redo', () => game.redo());
click('restart', () => game.restart());
click('hint', () => game.hint());
click('solution', () => game.showSolution());
click('save', () => game.save());
click('edit', () => game.edit());
click('edit-ok', () => game.ok());
click('edit-test', () => {
  const outcome = game.test();
  testing = game.position().mode !== ModeEdit;
  return outcome;
});
click('back-to-editing', () => game.test());
click('edit-undo', () => game.undoEdit());
click('edit-redo', () => game.redoEdit());
click('edit-clear', () => game.clearWalls());
click('edit-mirror-lr', () => game.mirrorLeftRight());
click('edit-mirror-tb', () => game.mirrorTopBottom());
click('edit-rotate', () => game.rotate());
for (const button of document.querySelectorAll('#palette button')) {
  button.addEventListener('click', () => {
    game.selectTool(Number(button.dataset.tool));
    showMode();
  });
}

// The size dialog: interior rows and columns for Resize, or for a new labyrinth.
async function askSize() {
  const box = $('size-dialog');
  $('size-rows').value = position.rows - 2;
  $('size-cols').value = position.cols - 2;
  box.returnValue = '';
  box.showModal();
  await new Promise((resolve) => box.addEventListener('close', resolve, { once: true }));
  return box.returnValue === 'ok' ? [Number($('size-rows').value), Number($('size-cols').value)] : null;
}
$('edit-resize').addEventListener('click', async () => {
  const size = await askSize();
  if (size) enqueue(() => game.resize(...size));
});
$('edit-new').addEventListener('click', async () => {
  const size = await askSize();
  if (size) enqueue(() => game.newLabyrinth(...size));
});

$('copy-link').addEventListener('click', async () => {
  const bytes = game.fileBytes(current.fileName);
  if (!bytes) return say(text('nothingToLink'));
  const link = linkTo(location, bytes);
  history.replaceState(null, '', link);
  try {
    await navigator.clipboard.writeText(link);
    say(text('linkCopied'));
  } catch {
    say(text('linkInAddressBar'));
  }
});

$('open-file').addEventListener('click', async () => {
  if (!PlaceFiles.canOpen) return $('file-picker').click();
  const picked = await files.pick();
  if (picked) open(picked.name, picked.bytes, picked.handle);
});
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
  // The handle is asked for before the first wait: the dropped items last only as long as the event.
  const item = [...event.dataTransfer.items].find((entry) => entry.kind === 'file');
  const handle = item?.getAsFileSystemHandle?.() ?? null;
  const file = item?.getAsFile();
  if (file) open(file.name, new Uint8Array(await file.arrayBuffer()), await handle?.catch(() => null));
});

// The look and the speed of the slides, remembered; the language, remembered once chosen here.
const choices = loadView();
view.theme = $('theme').value = choices.theme;
view.speed = $('speed').value = choices.speed;
$('theme').addEventListener('change', () => {
  view.theme = $('theme').value;
  saveView({ theme: view.theme, speed: view.speed });
  view.draw();
});
$('speed').addEventListener('change', () => {
  view.speed = $('speed').value;
  saveView({ theme: view.theme, speed: view.speed });
});
$('language').addEventListener('change', async () => {
  await useLanguage($('language').value, { remember: true });
  showTexts();
});

const random = new RandomLabyrinth(core, {
  text,
  open: (found) => replaceLabyrinth(() => game.openGenerated(found.rows, found.cols, found.lattice, found.solution)),
});
$('random').addEventListener('click', () => random.show());

async function openLinked() {
  const linked = linkedLabyrinth(location);
  if (linked?.code !== undefined) {
    const bytes = decodeLabyrinth(linked.code);
    if (bytes) return open('linked.lbr', bytes);
    // The first level instead, and then the words that say why.
    if (levels.length) await openLevel(levels[0]);
    await commands;
    return say(text('linkHoldsNoLabyrinth'));
  }
  if (linked?.level) return openLevel(linked.level);
  if (levels.length) return openLevel(journey.lastLevel(levels) ?? levels[0]);
}
window.addEventListener('hashchange', openLinked);

$('language').value = document.documentElement.lang;
showTexts();
await enqueue(() => game.start());
await openLinked();
await commands;
// For the tests and the README's figure: when the first frame was drawn, and that the page is ready.
document.documentElement.dataset.firstFrameMs = String(Math.round(view.firstFrame ?? performance.now()));
document.documentElement.dataset.ready = 'true';
window.vantor = { core, game, view };
ratings.start();
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => undefined);
journey.readLevels(levels).then(() => { document.documentElement.dataset.levelsRead = 'true'; });
