// Links that open a labyrinth: ?level=NAME for a level of the pack, #lbr=CODE for any labyrinth, CODE being the
// file's bytes in base64url without padding.
export function encodeLabyrinth(bytes) {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The bytes of a code, or null when it is no base64url.
export function decodeLabyrinth(code) {
  if (!/^[A-Za-z0-9_-]*$/.test(code)) return null;
  const padded = code.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - (code.length % 4)) % 4);
  try {
    return Uint8Array.from(atob(padded), (char) => char.charCodeAt(0));
  } catch {
    return null;
  }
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
