// Labyrinth files the page may write back where they are, through the browser's File System Access API where it
// has one (Chromium's): a handle kept for each file opened by the browser's picker or dropped, and for each file a
// save chose, by the name the game knows it by. Without the API a file opens by the page's own picker and every
// save is a download.
const Aborted = 'AbortError';

export class PlaceFiles {
  // `kind` names the files in the browser's pickers, as the desktop's file dialogs name them.
  constructor(kind) {
    this.kind = kind;
    this.handles = new Map();
  }

  static get canOpen() { return typeof window.showOpenFilePicker === 'function'; }
  static get canChoose() { return typeof window.showSaveFilePicker === 'function'; }

  pickerTypes() { return [{ description: this.kind(), accept: { 'application/octet-stream': ['.lbr'] } }]; }

  // The file the player picks, {name, bytes, handle}; null when the picker is closed without one.
  async pick() {
    try {
      const [handle] = await window.showOpenFilePicker({ types: this.pickerTypes() });
      const file = await handle.getFile();
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), handle };
    } catch (error) {
      if (error.name === Aborted) return null;
      throw error;
    }
  }

  // The labyrinth about to open under `fileName` is written back to `handle`; with none, saves of it download.
  hold(fileName, handle) {
    if (handle?.kind === 'file') this.handles.set(fileName, handle);
    else this.handles.delete(fileName);
  }

  // The name of the file the player chooses to save in, its handle held; null when the picker is closed without
  // one; undefined when the browser has no picker or refuses it here, for the page to ask for a name itself. As the
  // desktop's dialog does, the picker offers the labyrinth's own file first where the page holds it: chosen, it is
  // written in place.
  async choose(suggestedName) {
    if (!PlaceFiles.canChoose) return undefined;
    const startIn = this.handles.get(suggestedName);
    try {
      const handle = await window.showSaveFilePicker({ suggestedName, types: this.pickerTypes(),
        ...(startIn && { startIn }) });
      this.hold(handle.name, handle);
      return handle.name;
    } catch (error) {
      return error.name === Aborted ? null : undefined;
    }
  }

  holds(fileName) { return this.handles.has(fileName); }

  // True once `bytes` are in the file held for `fileName`; false with no file held or a write refused.
  async write(fileName, bytes) {
    const handle = this.handles.get(fileName);
    if (!handle) return false;
    try {
      const writable = await handle.createWritable();
      await writable.write(bytes);
      await writable.close();
      return true;
    } catch (error) {
      console.error(error);
      return false;
    }
  }
}
