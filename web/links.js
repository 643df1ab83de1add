// Links that open a labyrinth: ?level=NAME for a level of the pack, #lbr=CODE for any labyrinth, CODE being the
// file's bytes in base64url without padding, encoded and decoded by the core (files/LabyrinthCode.h) that the page
// starts, so that a link holds the code vantor-cli prints and the desktop game pastes.
const codec = () => globalThis.vantorLabyrinthCode;

export function encodeLabyrinth(bytes) {
  return codec().encodeLabyrinthCode(bytes);
}

// The bytes of a code (or of a whole link), or null when it holds none.
export function decodeLabyrinth(code) {
  return codec().decodeLabyrinthCode(code).bytes ?? null;
}

// What the page's address asks to open: {code} or {level}, or null.
export function linkedLabyrinth(location) {
  const hash = new URLSearchParams(location.hash.slice(1));
  if (hash.has('lbr')) return { code: hash.get('lbr') };
  const level = new URLSearchParams(location.search).get('level');
  return level ? { level } : null;
}

export function linkTo(location, bytes) {
  return `${location.origin}${location.pathname}#lbr=${encodeLabyrinth(bytes)}`;
}
