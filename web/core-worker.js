// A second instance of the wasm core in a worker, for the searches that would hold up the page: the levels' ratings
// and the random labyrinth's generator. The page ends the worker to cancel a search.
import VantorCore from './vantor-core.js';

const core = await VantorCore();
const ReportEveryMs = 50; // progress at most this often: the search reports every step

self.addEventListener('message', ({ data }) => {
  if (data.kind === 'analyse') {
    self.postMessage({ kind: 'analysed', name: data.name, result: core.analyse(data.bytes) });
  } else if (data.kind === 'generate') {
    // The labyrinth nearest the bounds any run has met, as the desktop's dialog names it.
    let reported = 0, closest = null;
    const distance = (moves, tenths) => core.distanceFromBounds(data.settings, moves, tenths);
    const result = core.generate(data.settings, (progress) => {
      if (progress.closestMoves > 0 && (!closest || distance(progress.closestMoves, progress.closestTenths)
          < distance(closest.moves, closest.tenths))) {
        closest = { moves: progress.closestMoves, tenths: progress.closestTenths };
      }
      const now = performance.now();
      if (now - reported < ReportEveryMs) return;
      reported = now;
      self.postMessage({ kind: 'progress', progress, closest });
    });
    self.postMessage({ kind: 'generated', result, closest });
  }
});
self.postMessage({ kind: 'ready' });
