// The pack's ratings by the core's analysis, worked out level by level in a worker after the page is ready, so that
// the first frame never waits on them; kept in the browser, since a level's file does not change with the site.
const Key = 'vantor.ratings.v1';

export class LevelRatings {
  constructor(levels, changed) {
    this.levels = levels;
    this.changed = changed;
    try {
      this.known = JSON.parse(localStorage.getItem(Key)) ?? {};
    } catch {
      this.known = {};
    }
  }

  // The level's rating as the core's message, or null while it is unknown or the level has no escape.
  of(name) { return this.known[name]?.rating ?? null; }

  start() {
    const missing = this.levels.filter((name) => !(name in this.known));
    if (!missing.length) return;
    const worker = new Worker('core-worker.js', { type: 'module' });
    const next = async () => {
      const name = missing.shift();
      if (!name) return worker.terminate();
      const bytes = await fetch(`levels/${encodeURIComponent(name)}.lbr`).then((response) => response.arrayBuffer());
      worker.postMessage({ kind: 'analyse', name, bytes: new Uint8Array(bytes) });
    };
    worker.addEventListener('message', ({ data }) => {
      if (data.kind === 'ready') return next();
      if (data.kind !== 'analysed') return undefined;
      this.known[data.name] = { rating: data.result.rating ?? null };
      try {
        localStorage.setItem(Key, JSON.stringify(this.known));
      } catch {
        // Storage refused: the ratings are worked out again next time.
      }
      this.changed();
      return next();
    });
  }
}
