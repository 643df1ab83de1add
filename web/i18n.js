// The player's language: English as the sources are written, or German or Russian from the catalogues built from
// translations/*.ts. Texts are looked up by context and source as Qt's tr() looks them up; counts pick their plural
// form by Intl.PluralRules, numbers take the language's digits and separators.
export const Languages = ['en', 'de', 'ru'];
const StoredKey = 'vantor.language';

let language = 'en';
let catalogue = null; // null for English: the sources are the texts
let plurals = null;

// The stored choice, else the first of the browser's languages the game speaks, else English.
export function preferredLanguage() {
  const stored = localStorage.getItem(StoredKey);
  if (Languages.includes(stored)) return stored;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const base = String(tag).toLowerCase().split('-')[0];
    if (Languages.includes(base)) return base;
  }
  return 'en';
}

export async function useLanguage(code, { remember = false } = {}) {
  const chosen = Languages.includes(code) ? code : 'en';
  const loaded = chosen === 'en' ? null
    : await fetch(`texts/${chosen}.json`).then((response) => (response.ok ? response.json() : null)).catch(() => null);
  language = loaded || chosen === 'en' ? chosen : 'en';
  catalogue = loaded;
  plurals = new Intl.PluralRules(language);
  document.documentElement.lang = language;
  if (remember) {
    try {
      localStorage.setItem(StoredKey, language);
    } catch {
      // Storage refused: the choice lasts as long as the page.
    }
  }
  return language;
}

export function currentLanguage() { return language; }

// A text of `context`, translated; the source itself where the catalogue has none.
export function tr(context, source) {
  const text = catalogue?.contexts[context]?.[source];
  return typeof text === 'string' && text ? text : source;
}

// A text with a count, as Qt's tr() with n: its plural form for `count`, with %n and %Ln the count in the
// language's digits (%Ln grouped as the language groups thousands).
export function trCount(context, source, count) {
  const forms = catalogue?.contexts[context]?.[source];
  let text = source;
  if (Array.isArray(forms)) {
    const index = catalogue.plurals.indexOf(plurals.select(count));
    text = forms[index < 0 ? forms.length - 1 : Math.min(index, forms.length - 1)] || source;
  }
  return text.replace(/%Ln/g, formatNumber(count)).replace(/%n/g, String(count));
}

// %1 to %9 filled in one pass, so that a "%2" in an argument stays as it is.
export function arg(text, ...values) {
  return text.replace(/%([1-9])/g, (whole, digit) => (digit <= values.length ? String(values[digit - 1]) : whole));
}

export function formatNumber(value) { return new Intl.NumberFormat(language).format(value); }

// A rating's tenths with one decimal in the language's form: "4,5" in German.
export function formatTenths(tenths) {
  return new Intl.NumberFormat(language, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(tenths / 10);
}

// A desktop label without its mnemonic: "&Rows:" is "Rows:", "&&" an ampersand.
export function plain(text) { return text.replace(/&(&?)/g, '$1'); }

// A text of the page's own (page-texts.js) by its key, without the desktop's mnemonic; with a count, by its plural
// forms.
export function pageText(key) { return plain(tr(...globalThis.PageTexts[key])); }
export function pageTextCount(key, count) { return trCount(...globalThis.PageTexts[key], count); }
