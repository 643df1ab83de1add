// The Random Labyrinth dialog as the desktop has it: the presets (the rating bands) or Custom bounds on the escape,
// walls and seed; the search runs in a worker of its own with its progress shown, and Cancel ends the worker.
import { arg, formatTenths, trCount } from './i18n.js';
import { messageText } from './message-text.js';

const $ = (id) => document.getElementById(id);
const DefaultPreset = 1; // Medium, as the desktop's dialog opens

export class RandomLabyrinth {
  constructor(core, { text, open }) {
    this.text = text;
    this.open = open;
    this.presets = core.difficultyPresets();
    this.steps = core.generatorRunCount * core.generatorStepCount;
    this.runs = core.generatorRunCount;
    this.worker = null;
    $('random-rows').max = $('random-cols').max = core.maxInteriorSize;
    $('random-progress').max = this.steps;
    $('random-difficulty').addEventListener('change', () => this.showPreset());
    $('random-new-seed').addEventListener('click', () => {
      $('random-seed').value = 1 + Math.floor(Math.random() * 2147483646);
    });
    $('random-generate').addEventListener('click', () => this.generate());
    $('random-cancel').addEventListener('click', () => this.cancel());
    $('random-dialog').addEventListener('cancel', (event) => {
      event.preventDefault();
      this.cancel();
    });
    this.showTexts();
    $('random-difficulty').value = String(DefaultPreset);
    this.showPreset();
  }

  show() {
    $('random-status').textContent = '';
    $('random-progress').value = 0;
    $('random-dialog').showModal();
  }

  showTexts() {
    const chosen = $('random-difficulty').value;
    const options = this.presets.map((preset, index) => new Option(messageText(preset.name), String(index)));
    options.push(new Option(this.text('custom'), 'custom'));
    $('random-difficulty').replaceChildren(...options);
    $('random-difficulty').value = chosen || String(DefaultPreset);
    this.showPreset();
  }

  preset() { return this.presets[Number($('random-difficulty').value)] ?? null; }

  // A preset asks for a rating band, whatever the escape's length; Custom bounds the length instead.
  showPreset() {
    const preset = this.preset();
    for (const id of ['random-min', 'random-max']) $(id).disabled = Boolean(preset) || Boolean(this.worker);
    $('random-band').textContent = preset
      ? arg(this.text('ratedRange'), formatTenths(preset.low), formatTenths(preset.high)) : '';
  }

  settings() {
    const preset = this.preset();
    const value = (id) => Number($(id).value);
    return {
      rows: value('random-rows'), cols: value('random-cols'), seed: value('random-seed'), walls: value('random-walls'),
      rating: preset ? { low: preset.low, high: preset.high } : null,
      minMoves: preset ? 1 : value('random-min'), maxMoves: preset ? null : value('random-max'),
    };
  }

  setInputsEnabled(enabled) {
    for (const id of ['random-rows', 'random-cols', 'random-difficulty', 'random-walls', 'random-seed',
      'random-new-seed', 'random-generate']) $(id).disabled = !enabled;
    this.showPreset();
  }

  generate() {
    const settings = this.settings();
    this.worker = new Worker('core-worker.js', { type: 'module' });
    this.setInputsEnabled(false);
    $('random-progress').value = 0;
    $('random-status').textContent = this.text('searching');
    this.worker.addEventListener('message', ({ data }) => {
      if (data.kind === 'ready') this.worker.postMessage({ kind: 'generate', settings });
      else if (data.kind === 'progress') this.showProgress(data.progress, data.closest);
      else if (data.kind === 'generated') this.finished(settings, data.result, data.closest);
    });
  }

  showProgress(progress, closest) {
    $('random-progress').value = (progress.run - 1) * (this.steps / this.runs) + progress.step;
    let status = arg(this.text('runOf'), progress.run, this.runs);
    if (closest) {
      // The desktop's own words, with their plural forms: the catalogue has them from its dialog.
      const words = trCount('vg::ui::RandomLabyrinthForm', 'the closest so far: escape in %n moves, rated %1',
        closest.moves);
      status += `; ${arg(words, formatTenths(closest.tenths))}`;
    }
    $('random-status').textContent = status;
  }

  finished(settings, result, closest) {
    this.stopWorker();
    this.setInputsEnabled(true);
    $('random-progress').value = this.steps;
    if (result?.refusal) return void ($('random-status').textContent = messageText(result.refusal));
    if (!result) return void ($('random-status').textContent = this.failure(settings, closest));
    $('random-dialog').close();
    this.open(result);
  }

  // How near the search came to what was asked, in the desktop's words.
  failure(settings, closest) {
    if (!closest) return this.text('noneWithEscape');
    if (settings.rating) {
      return arg(this.text('noneRated'), formatTenths(settings.rating.low), formatTenths(settings.rating.high),
        formatTenths(closest.tenths));
    }
    const bounds = arg(this.text('noneBetween'), settings.minMoves, settings.maxMoves);
    return arg(this.text(closest.moves < settings.minMoves ? 'longestFound' : 'shortestFound'), bounds, closest.moves);
  }

  stopWorker() {
    this.worker?.terminate();
    this.worker = null;
  }

  // While a search runs, Cancel ends it and the dialog stays; else it closes the dialog.
  cancel() {
    if (!this.worker) return $('random-dialog').close();
    this.stopWorker();
    this.setInputsEnabled(true);
    $('random-progress').value = 0;
    $('random-status').textContent = this.text('cancelled');
    return undefined;
  }
}
