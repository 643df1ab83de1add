// The Classic look's pictures, drawn pixel by pixel by the same rules as the desktop's (src/ui/board/Pictures.cpp):
// 20 by 20 cells, 22 by 2 walls and slots, 16 by 16 sprites; inverted for a dark page.
const Silver = [0xc0, 0xc0, 0xc0], White = [0xff, 0xff, 0xff], Black = [0, 0, 0], Green = [0, 0x80, 0];
const Blue = [0, 0, 0xff];
const CellSize = 20, SpriteOffset = 2;

function picture(width, height, colour) {
  const pixels = new ImageData(width, height);
  for (let index = 0; index < width * height; ++index) pixels.data.set([...colour, 255], index * 4);
  return pixels;
}
const set = (pixels, x, y, colour) => pixels.data.set(colour, (y * pixels.width + x) * 4);

function emptyCell() {
  const pixels = picture(CellSize, CellSize, Silver);
  for (let y = 1; y < CellSize - 1; ++y) for (let x = 1; x < CellSize - 1; ++x) set(pixels, x, y, White);
  return pixels;
}

// The disc's columns in one row of a cell picture, rows 2 to 17.
function discSpan(row) {
  if (row === 2 || row === 17) return [7, 12];
  if (row === 3 || row === 16) return [5, 14];
  if (row === 4 || row === 15) return [4, 15];
  if (row <= 6 || row >= 13) return [3, 16];
  return [2, 17];
}

function run(pixels, row, first, last) { for (let col = first; col <= last; ++col) set(pixels, col, row, White); }

function heroMark(pixels) {
  for (let row = 5; row <= 6; ++row) run(pixels, row, 6, 13);
  for (let row = 7; row <= 14; ++row) run(pixels, row, 9, 10);
}

function monsterMark(pixels) {
  for (let row = 4; row <= 14; ++row) {
    run(pixels, row, 6, 6);
    run(pixels, row, 13, 13);
  }
  for (const [row, first, last] of [[5, 7, 7], [5, 12, 12], [6, 7, 8], [6, 11, 12], [7, 8, 11], [8, 9, 10]]) {
    run(pixels, row, first, last);
  }
}

function piece(colour, mark) {
  const pixels = emptyCell();
  for (let row = 2; row <= 17; ++row) {
    const [first, last] = discSpan(row);
    for (let col = first; col <= last; ++col) set(pixels, col, row, colour);
  }
  mark(pixels);
  return pixels;
}

function exitCell() {
  const glyphs = [[['###', '#..', '###', '#..', '###'], 2, 2], [['#.#', '#.#', '.#.', '#.#', '#.#'], 7, 6],
    [['###', '.#.', '.#.', '.#.', '###'], 11, 10], [['###', '.#.', '.#.', '.#.', '.#.'], 15, 13]];
  const pixels = emptyCell();
  for (const [rows, left, top] of glyphs) {
    rows.forEach((line, row) => [...line].forEach((stroke, col) => {
      if (stroke === '#') set(pixels, left + col, top + row, Blue);
    }));
  }
  return pixels;
}

function sprite(cell) {
  const pixels = new ImageData(16, 16);
  for (let y = 0; y < 16; ++y) {
    pixels.data.set(cell.data.subarray(((y + SpriteOffset) * CellSize + SpriteOffset) * 4,
      ((y + SpriteOffset) * CellSize + SpriteOffset + 16) * 4), y * 16 * 4);
  }
  return pixels;
}

function inverted(pixels) {
  const copy = new ImageData(Uint8ClampedArray.from(pixels.data), pixels.width, pixels.height);
  for (let index = 0; index < copy.data.length; index += 4) {
    for (let channel = 0; channel < 3; ++channel) copy.data[index + channel] = 255 - copy.data[index + channel];
  }
  return copy;
}

function canvasOf(pixels) {
  const canvas = document.createElement('canvas');
  canvas.width = pixels.width;
  canvas.height = pixels.height;
  canvas.getContext('2d').putImageData(pixels, 0, 0);
  return canvas;
}

let built = null;

// {light, dark}: each {field, hero, monster, exit, wallH, wallV, slotH, slotV, heroSprite, monsterSprite} as canvases.
export function classicPictures() {
  if (built) return built;
  const hero = piece(Green, heroMark), monster = piece(Black, monsterMark);
  const pixels = {
    field: emptyCell(), hero, monster, exit: exitCell(), wallH: picture(22, 2, Black), wallV: picture(2, 22, Black),
    slotH: picture(22, 2, Silver), slotV: picture(2, 22, Silver), heroSprite: sprite(hero), monsterSprite: sprite(monster),
  };
  const each = (change) => Object.fromEntries(Object.entries(pixels).map(([name, image]) => [name, canvasOf(change(image))]));
  built = { light: each((image) => image), dark: each(inverted) };
  return built;
}
