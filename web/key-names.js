// Keys named as the desktop names them: Qt's own key names in the player's language ("Rücktaste", "Strg+Y" in
// German), which the page carries among its texts (page-texts.js) since it has no Qt to ask.
import { pageText } from './i18n.js';

const NamedKeys = { Backspace: 'keyBackspace', Enter: 'keyEnter', Ctrl: 'keyCtrl' };

// A key or a combination as the desktop shows it: "Ctrl+Y" is "Strg+Y" in German; a letter stays as it is.
export function keyText(keys) {
  return keys.split('+').map((key) => (NamedKeys[key] ? pageText(NamedKeys[key]) : key)).join('+');
}
