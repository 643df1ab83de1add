// The player's progress through the pack, kept in the browser: solved levels and the best escape of each.
const Key = 'vantor.progress.v1';

function load() {
  try {
    return JSON.parse(localStorage.getItem(Key)) ?? {};
  } catch {
    return {};
  }
}

export function levelProgress(name) { return load()[name] ?? null; }

// An escape of `moves` moves from level `name`: solved, and the best escape the shortest so far.
export function recordEscape(name, moves) {
  const all = load();
  const before = all[name];
  all[name] = { solved: true, best: before?.best ? Math.min(before.best, moves) : moves };
  try {
    localStorage.setItem(Key, JSON.stringify(all));
  } catch {
    // Storage refused (private mode, quota): the progress lives as long as the page.
  }
  return all[name];
}
