// The board on a canvas in the desktop's Smooth or Classic look: walls, floor and figures from the core's lattice,
// and the pieces slid cell by cell from an outcome's steps at the desktop's speeds.
import { classicPictures } from './classic-pictures.js';

const Pitch = 20; // canvas units a cell is square, as on the desktop at zoom 1
// The desktop's slide per cell at each speed of its View › Animation (src/ui/board/AnimationSpeed.cpp).
export const SlideMs = { slow: 150, normal: 75, fast: 40, instant: 0 };
export const CellEmpty = 0, CellHero = 1, CellMonster = 2, CellExit = 3;
const ModeEdit = 1;

const Light = {
  surround: '#d8d2c6', floor: '#f7f3ea', grid: '#e0d8c8', wall: '#45403a', hero: '#2e8b3e', heroLine: '#1b5e20',
  monster: '#b3261e', monsterLine: '#6d1410', eye: '#ffffff', pupil: '#1a1a1a', door: '#9c6b3c',
  doorLine: '#5d3b1e', doorway: '#2b211a', gold: '#f2c14e', burst: '#f5a623', accent: '#1e73d8',
};
const Dark = {
  surround: '#1c1d20', floor: '#2b2d32', grid: '#373a41', wall: '#d6d0c4', hero: '#5cc26a', heroLine: '#1e5a2a',
  monster: '#e5534b', monsterLine: '#7a1f1a', eye: '#f2f2f2', pupil: '#111111', door: '#b9834c',
  doorLine: '#6e4725', doorway: '#0f0c0a', gold: '#ffd166', burst: '#f4b942', accent: '#5ea8ff',
};

export function latticeAt(position, row, col) {
  return position.lattice[row * (2 * position.cols + 1) + col];
}
export function cellAt(position, cell) { return latticeAt(position, 2 * cell.row + 1, 2 * cell.col + 1); }
function isInterior(position, cell) {
  return cell.row >= 1 && cell.row <= position.rows - 2 && cell.col >= 1 && cell.col <= position.cols - 2;
}
// The last match of a scan of the whole grid, as the core's scans find pieces.
export function findCell(position, code) {
  let found = null;
  for (let row = 0; row < position.rows; ++row) {
    for (let col = 0; col < position.cols; ++col) if (cellAt(position, { row, col }) === code) found = { row, col };
  }
  return found;
}

export class BoardView {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.position = null;
    this.hint = null;
    this.theme = 'smooth';
    this.speed = 'normal';
    this.cursor = false; // the editor's keys have been used: its cell cursor is shown
    this.cursorCell = null;
    this.queue = Promise.resolve();
    this.dark = matchMedia('(prefers-color-scheme: dark)');
    this.dark.addEventListener('change', () => this.draw());
    new ResizeObserver(() => this.fit()).observe(canvas.parentElement);
    window.addEventListener('resize', () => this.fit());
  }

  get colours() { return this.dark.matches ? Dark : Light; }

  // The canvas's backing store at the device's pixels for the width the page gives it.
  fit() {
    if (!this.position) return;
    const width = this.canvas.parentElement.clientWidth || 400;
    const units = this.position.cols * Pitch + 2;
    const unitsHigh = this.position.rows * Pitch + 2;
    // The whole board in the page's width and most of the window's height, with cells up to 40 CSS pixels.
    const cssScale = Math.min(width / units, (window.innerHeight * 0.8) / unitsHigh, 2);
    const ratio = window.devicePixelRatio || 1;
    this.canvas.style.width = `${Math.floor(units * cssScale)}px`;
    this.canvas.width = Math.round(units * cssScale * ratio);
    this.canvas.height = Math.round(unitsHigh * cssScale * ratio);
    this.scale = cssScale * ratio;
    this.draw();
  }

  // The cell under a point given in the canvas's CSS pixels.
  cellAtPoint(x, y) {
    const rect = this.canvas.getBoundingClientRect();
    const units = rect.width / (this.position.cols * Pitch + 2);
    return { row: Math.floor((y / units - 1) / Pitch), col: Math.floor((x / units - 1) / Pitch) };
  }

  // The position as it stands after a command, reached by sliding the outcome's steps from the one shown.
  show(position, steps) {
    const before = this.position;
    this.queue = this.queue.then(async () => {
      if (before && steps.length && before.rows === position.rows && before.cols === position.cols) {
        const working = { ...before, lattice: Int32Array.from(before.lattice) };
        for (const step of steps) await this.slide(working, step);
      }
      const resized = !this.position || this.position.rows !== position.rows || this.position.cols !== position.cols;
      this.position = position;
      if (resized) this.fit(); else this.draw();
    });
    return this.queue;
  }

  slide(working, step) {
    const index = (cell) => (2 * cell.row + 1) * (2 * working.cols + 1) + 2 * cell.col + 1;
    const slideMs = SlideMs[this.speed] ?? SlideMs.normal;
    if (!slideMs) {
      working.lattice[index(step.from)] = CellEmpty;
      working.lattice[index(step.to)] = step.piece === 'hero' ? CellHero : CellMonster;
      return Promise.resolve();
    }
    working.lattice[index(step.from)] = CellEmpty;
    this.position = working;
    return new Promise((resolve) => {
      const started = performance.now();
      const frame = (now) => {
        const progress = Math.min(1, (now - started) / slideMs);
        this.draw({ piece: step.piece, from: step.from, to: step.to, progress });
        if (progress < 1) return requestAnimationFrame(frame);
        working.lattice[index(step.to)] = step.piece === 'hero' ? CellHero : CellMonster;
        resolve();
      };
      this.draw({ piece: step.piece, from: step.from, to: step.to, progress: 0 });
      requestAnimationFrame(frame);
    });
  }

  draw(sprite = null) {
    const position = this.position;
    if (!position || !this.scale) return;
    const c = this.context;
    const colours = this.colours;
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    if (this.theme === 'classic') this.drawClassic(sprite);
    else this.drawSmooth(sprite);
    if (this.cursorCell) {
      // The editor's cell cursor, dashed so that it is told apart from the hint's frame.
      c.strokeStyle = colours.accent;
      c.lineWidth = 1.2;
      c.setLineDash([2.5, 1.5]);
      c.strokeRect(this.cursorCell.col * Pitch + 2.5, this.cursorCell.row * Pitch + 2.5, Pitch - 3, Pitch - 3);
      c.setLineDash([]);
    }
    if (this.hint) {
      c.strokeStyle = colours.accent;
      c.lineWidth = 1.4;
      c.beginPath();
      c.roundRect?.(this.hint.col * Pitch + 1.7, this.hint.row * Pitch + 1.7, Pitch - 1.4, Pitch - 1.4, 2.5);
      c.stroke();
    }
    if (!this.firstFrame) this.firstFrame = performance.now();
  }

  // The desktop's Classic pictures cell by cell and slot by slot, pixels kept square and sharp.
  drawClassic(sprite) {
    const position = this.position, c = this.context;
    const pictures = classicPictures()[this.dark.matches ? 'dark' : 'light'];
    c.imageSmoothingEnabled = false;
    c.fillStyle = this.dark.matches ? '#3f3f3f' : '#c0c0c0';
    c.fillRect(0, 0, position.cols * Pitch + 2, position.rows * Pitch + 2);
    c.fillStyle = this.dark.matches ? '#ffffff' : '#000000';
    c.fillRect(0, 0, position.cols * Pitch + 2, 1);
    c.fillRect(0, 0, 1, position.rows * Pitch + 2);
    const looks = { [CellHero]: pictures.hero, [CellMonster]: pictures.monster, [CellExit]: pictures.exit };
    for (let row = 0; row < position.rows; ++row) {
      for (let col = 0; col < position.cols; ++col) {
        c.drawImage(looks[cellAt(position, { row, col })] ?? pictures.field, col * Pitch + 1, row * Pitch + 1);
      }
    }
    for (let row = 0; row <= 2 * position.rows; ++row) {
      for (let col = 0; col <= 2 * position.cols; ++col) {
        if ((row + col) % 2 !== 1) continue;
        const wall = latticeAt(position, row, col) === 1;
        if (row % 2 === 0) c.drawImage(wall ? pictures.wallH : pictures.slotH, (col - 1) / 2 * Pitch, row / 2 * Pitch);
        else c.drawImage(wall ? pictures.wallV : pictures.slotV, col / 2 * Pitch, (row - 1) / 2 * Pitch);
      }
    }
    if (sprite) {
      const t = sprite.progress;
      const x = (sprite.from.col + (sprite.to.col - sprite.from.col) * t) * Pitch + 3;
      const y = (sprite.from.row + (sprite.to.row - sprite.from.row) * t) * Pitch + 3;
      c.drawImage(sprite.piece === 'hero' ? pictures.heroSprite : pictures.monsterSprite, Math.round(x), Math.round(y));
    }
  }

  drawSmooth(sprite) {
    const position = this.position, c = this.context, colours = this.colours;
    c.imageSmoothingEnabled = true;
    c.fillStyle = colours.floor;
    c.fillRect(0, 0, position.cols * Pitch + 2, position.rows * Pitch + 2);
    c.fillStyle = colours.grid;
    for (let col = 0; col <= position.cols; ++col) c.fillRect(col * Pitch + 0.5, 0, 1, position.rows * Pitch + 2);
    for (let row = 0; row <= position.rows; ++row) c.fillRect(0, row * Pitch + 0.5, position.cols * Pitch + 2, 1);
    const editing = position.mode === ModeEdit;
    const heroOnBoard = findCell(position, CellHero) !== null;
    for (let row = 0; row < position.rows; ++row) {
      for (let col = 0; col < position.cols; ++col) {
        const cell = { row, col };
        const x = col * Pitch + 1, y = row * Pitch + 1;
        switch (cellAt(position, cell)) {
          case CellHero:
            if (!editing && !isInterior(position, cell)) {
              this.door(x, y, true);
              this.hero(x + 4.5, y + 5.5, 11);
            } else this.hero(x + 2, y + 2, 16);
            break;
          case CellMonster:
            if (!editing && !heroOnBoard && !sprite) {
              this.burst(x, y);
              this.monster(x + 4.5, y + 4.5, 11);
            } else this.monster(x + 2, y + 2, 16);
            break;
          case CellExit: this.door(x, y, false); break;
          default: break;
        }
      }
    }
    c.fillStyle = colours.wall;
    for (let row = 0; row <= 2 * position.rows; ++row) {
      for (let col = 0; col <= 2 * position.cols; ++col) {
        if ((row + col) % 2 !== 1 || latticeAt(position, row, col) !== 1) continue;
        if (row % 2 === 0) c.fillRect((col - 1) / 2 * Pitch, row / 2 * Pitch, Pitch + 2, 2);
        else c.fillRect(col / 2 * Pitch, (row - 1) / 2 * Pitch, 2, Pitch + 2);
      }
    }
    if (sprite) {
      const t = sprite.progress;
      const x = (sprite.from.col + (sprite.to.col - sprite.from.col) * t) * Pitch + 3;
      const y = (sprite.from.row + (sprite.to.row - sprite.from.row) * t) * Pitch + 3;
      if (sprite.piece === 'hero') this.hero(x, y, 16); else this.monster(x, y, 16);
    }
  }

  hero(ox, oy, size) {
    const c = this.context, k = size / 16, colours = this.colours;
    const at = (x, y) => [ox + x * k, oy + y * k];
    c.lineWidth = 0.8 * k;
    c.strokeStyle = colours.heroLine;
    c.fillStyle = colours.hero;
    c.beginPath();
    c.moveTo(...at(2.6, 15.2));
    c.bezierCurveTo(...at(2.6, 10.2), ...at(5.0, 8.0), ...at(8.0, 8.0));
    c.bezierCurveTo(...at(11.0, 8.0), ...at(13.4, 10.2), ...at(13.4, 15.2));
    c.closePath();
    c.fill(); c.stroke();
    c.beginPath();
    c.arc(...at(8.0, 4.4), 3.1 * k, 0, 2 * Math.PI);
    c.fill(); c.stroke();
  }

  monster(ox, oy, size) {
    const c = this.context, k = size / 16, colours = this.colours;
    const at = (x, y) => [ox + x * k, oy + y * k];
    const polygon = (points, fill, stroke) => {
      c.beginPath();
      points.forEach(([x, y], i) => (i ? c.lineTo(...at(x, y)) : c.moveTo(...at(x, y))));
      c.closePath();
      c.fillStyle = fill; c.fill();
      if (stroke) c.stroke();
    };
    c.lineWidth = 0.8 * k;
    c.strokeStyle = colours.monsterLine;
    polygon([[3.4, 5.4], [1.3, 0.9], [6.2, 3.4]], colours.monster, true);
    polygon([[12.6, 5.4], [14.7, 0.9], [9.8, 3.4]], colours.monster, true);
    c.beginPath();
    c.moveTo(...at(1.6, 15.0));
    c.lineTo(...at(1.6, 8.4));
    c.bezierCurveTo(...at(1.6, 4.2), ...at(4.4, 2.8), ...at(8.0, 2.8));
    c.bezierCurveTo(...at(11.6, 2.8), ...at(14.4, 4.2), ...at(14.4, 8.4));
    c.lineTo(...at(14.4, 15.0));
    for (const [x, y] of [[12.2, 13.2], [10.0, 15.0], [8.0, 13.2], [6.0, 15.0], [3.8, 13.2]]) c.lineTo(...at(x, y));
    c.closePath();
    c.fillStyle = colours.monster; c.fill(); c.stroke();
    const ellipse = (x, y, rx, ry, fill) => {
      c.beginPath(); c.ellipse(...at(x, y), rx * k, ry * k, 0, 0, 2 * Math.PI); c.fillStyle = fill; c.fill();
    };
    ellipse(5.6, 7.4, 1.9, 2.1, colours.eye);
    ellipse(10.4, 7.4, 1.9, 2.1, colours.eye);
    polygon([[5.2, 10.6], [10.8, 10.6], [9.6, 12.2], [8.0, 11.0], [6.4, 12.2]], colours.eye, false);
    ellipse(6.0, 7.9, 0.9, 1.0, colours.pupil);
    ellipse(10.0, 7.9, 0.9, 1.0, colours.pupil);
  }

  door(ox, oy, open) {
    const c = this.context, colours = this.colours;
    const at = (x, y) => [ox + x, oy + y];
    c.beginPath();
    c.moveTo(...at(4.2, 17.6));
    c.lineTo(...at(4.2, 8.6));
    c.arc(...at(10.0, 8.6), 5.8, Math.PI, 0);
    c.lineTo(...at(15.8, 17.6));
    c.closePath();
    c.lineWidth = 1.1;
    c.strokeStyle = colours.doorLine;
    c.fillStyle = open ? colours.doorway : colours.door;
    c.fill(); c.stroke();
    c.beginPath();
    if (open) {
      c.lineWidth = 0.9; c.lineCap = 'round'; c.strokeStyle = colours.gold;
      for (const [a, b] of [[[2.2, 4.6], [3.4, 5.8]], [[17.8, 4.6], [16.6, 5.8]], [[10.0, 1.6], [10.0, 2.4]]]) {
        c.moveTo(...at(...a)); c.lineTo(...at(...b));
      }
      c.stroke(); c.lineCap = 'butt';
      return;
    }
    c.lineWidth = 0.6;
    c.moveTo(...at(8.0, 6.2)); c.lineTo(...at(8.0, 17.2));
    c.moveTo(...at(12.0, 6.2)); c.lineTo(...at(12.0, 17.2));
    c.stroke();
    c.beginPath(); c.arc(...at(13.6, 12.2), 0.95, 0, 2 * Math.PI); c.fillStyle = colours.gold; c.fill();
  }

  burst(ox, oy) {
    const c = this.context;
    c.beginPath();
    for (let k = 0; k < 24; ++k) {
      const angle = Math.PI * k / 12, radius = k % 2 === 0 ? 8.8 : 6.4;
      const x = ox + 10 + radius * Math.sin(angle), y = oy + 10 - radius * Math.cos(angle);
      if (k) c.lineTo(x, y); else c.moveTo(x, y);
    }
    c.closePath();
    c.fillStyle = this.colours.burst; c.fill();
  }
}
