// The look and the slide speed the player chose, kept in the browser as the desktop keeps its View menu's choices.
const Key = 'vantor.view.v1';
const Themes = ['smooth', 'classic'];
const Speeds = ['slow', 'normal', 'fast', 'instant'];

// {theme, speed}: Smooth and Normal until the player chooses.
export function loadView() {
  let stored = {};
  try {
    stored = JSON.parse(localStorage.getItem(Key)) ?? {};
  } catch {
    stored = {};
  }
  return {
    theme: Themes.includes(stored.theme) ? stored.theme : 'smooth',
    speed: Speeds.includes(stored.speed) ? stored.speed : 'normal',
  };
}

export function saveView(choices) {
  try {
    localStorage.setItem(Key, JSON.stringify(choices));
  } catch {
    // Storage refused: the choice lasts as long as the page.
  }
}
