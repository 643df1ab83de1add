// Where the core's journey keeps the player's progress in the browser: one entry a labyrinth, by its content key,
// and the labyrinth played last. The rules are the core's (src/journey, JourneyBindings.cpp); this is the storage.
const RecordPrefix = 'vantor.journey.';
const LastLabyrinthKey = 'vantor.journey-last';

// What was written, for as long as the page lives, when the browser refuses to keep it (private mode, quota).
const written = new Map();

function get(key) {
  if (written.has(key)) return written.get(key);
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function put(key, value) {
  written.set(key, value);
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch {
    // Refused: kept in `written` only.
  }
}

function storedKeys() {
  const keys = new Set([...written.keys()].filter((key) => written.get(key) !== null));
  try {
    for (let index = 0; index < localStorage.length; ++index) keys.add(localStorage.key(index));
  } catch {
    // No storage: only what the page wrote.
  }
  return [...keys];
}

// The store the core's StorageProgressStore reads and writes: a record's fields as a plain object, null for none.
export const browserStorage = {
  read(key) {
    try {
      return JSON.parse(get(RecordPrefix + key));
    } catch {
      return null;
    }
  },
  write(key, fields) { put(RecordPrefix + key, fields === null ? null : JSON.stringify(fields)); },
  keys() {
    return storedKeys().filter((key) => key.startsWith(RecordPrefix) && get(key) !== null)
      .map((key) => key.slice(RecordPrefix.length));
  },
  lastLabyrinth() { return get(LastLabyrinthKey) ?? ''; },
  setLastLabyrinth(fileName) { put(LastLabyrinthKey, fileName); },
};
