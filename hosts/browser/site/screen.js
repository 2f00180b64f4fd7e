// The page's picture of the PC's screen: 25 row elements whose text and
// colour spans the game writes (only the rows that changed), the cursor, and
// the layout: a 4:3 picture scaled to fill the screen, or, where its rows
// would be too small to read (a phone held upright, a phone's keyboard up,
// a small window), rows at a readable size that wrap, scrolled to keep the
// cursor in sight above the on-screen keyboard.
"use strict";

const MoonrattleScreen = (() => {
  const rowCount = 25;
  const reflowColumns = 40;    // a phone's row holds half of the PC's 80
  const readableRow = 14;      // CSS px of a row (12 px glyphs) below which an upright 4:3 picture is too small
  const smallestGlyph = 12;    // CSS px of a glyph's box below which no picture is read
  const lineHeight = 1.1640625;  // a row's height in ems (moonrattle.css)
  const controls = document.getElementById("controls");
  const picture = document.getElementById("picture");
  const pictureRows = new Set();  // rows drawn in box-drawing lines: the banner
  const screen = document.getElementById("screen");
  const grid = document.getElementById("grid");
  const cursor = document.getElementById("cursor");
  const rows = [];
  let look = { columns: 80, background: 0, cursorShown: false, cursorColour: 7,
               cursorRow: 1, cursorColumn: 1, insert: false };
  let lineRead = false;        // the game has read a line: the opening is over
  let reflowing = false;
  let onCursorPlaced = () => {};
  let placing = false;         // a placement of the cursor waits for the next frame
  let gridBox = { left: 0, top: 0, width: 0, height: 0 };  // the 4:3 grid's box in the window

  for (let row = 0; row < rowCount; ++row) {
    const element = document.createElement("div");
    element.className = "row";
    element.textContent = " ".repeat(look.columns);
    grid.insertBefore(element, cursor);
    rows.push(element);
  }

  const visibleHeight = () => (window.visualViewport ? window.visualViewport.height : window.innerHeight);
  const upright = () => window.innerWidth < window.innerHeight;

  // The height of a row of the 4:3 picture in what the window (and the
  // on-screen keyboard) leaves beside the page's buttons.
  function pictureRow() {
    const height = Math.min(window.innerHeight, visibleHeight()) - controls.offsetHeight;
    return Math.min(height, (window.innerWidth * 3) / 4) / rowCount;
  }

  // Rows too small to be read (upright, under 14 px; anywhere, glyphs under
  // 12 px: sideways with the keyboard up, a small window), once the opening
  // (which keeps the 4:3 screen) is over, in the 80-column mode.
  function wantsReflow() {
    if (!lineRead || look.columns !== 80) return false;
    const row = pictureRow();
    return row < smallestGlyph || (upright() && row < readableRow);
  }

  // The width of a cell at the grid's own font size, whatever the font
  // measures: the unscaled grid holds `look.columns` of them a row.
  function cellWidthAt32() {
    const saved = document.body.classList.contains("reflow");
    if (saved) document.body.classList.remove("reflow");
    const width = grid.offsetWidth / look.columns;
    if (saved) document.body.classList.add("reflow");
    return width;
  }

  function layOut() {
    const reflow = wantsReflow();
    const root = document.documentElement.style;
    if (reflow) {
      // Upright, 40 columns to the width; otherwise rows just readable, as
      // many of them in sight as can be; never a glyph under 12 px.
      const cell = cellWidthAt32();
      // A hair under the exact size, so that rounding never wraps a row at 39.
      const fitted = Math.floor(((32 * (window.innerWidth / reflowColumns)) / cell) * 100) / 100 - 0.01;
      const readable = Math.ceil((readableRow / lineHeight) * 100) / 100;
      const size = upright() ? Math.max(fitted, smallestGlyph / lineHeight) : readable;
      root.setProperty("--reflow-font", `${size}px`);
      root.setProperty("--visible-height", `${visibleHeight()}px`);
      const offset = window.visualViewport ? window.visualViewport.offsetTop : 0;
      root.setProperty("--visible-top", `${offset}px`);
    }
    // The 40-column screen of an upright phone grows taller than 4:3 where
    // its rows would be under 14 px: the title's letters, taller, are read.
    const tall = !reflow && look.columns === 40 && upright() && pictureRow() < readableRow;
    if (tall) {
      const room = Math.min(window.innerHeight, visibleHeight()) - controls.offsetHeight;
      root.setProperty("--screen-height", `${Math.min(room, rowCount * readableRow)}px`);
    } else {
      root.removeProperty("--screen-height");
    }
    if (reflow !== reflowing) {
      reflowing = reflow;
      document.body.classList.toggle("reflow", reflow);
    }
    if (reflow) {
      grid.style.transform = "";
    } else {
      const width = grid.offsetWidth;
      const height = grid.offsetHeight;
      if (width > 0 && height > 0)
        grid.style.transform = `scale(${screen.clientWidth / width}, ${screen.clientHeight / height})`;
      gridBox = grid.getBoundingClientRect();
    }
    placeCursor();
  }

  // The rectangle of the cell at `row`, `column` of the rows as laid out,
  // relative to the grid: found from the text itself, since a wrapped row's
  // cells are where the line breaks put them.
  function cellRect(row, column) {
    const element = rows[row - 1];
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    let left = Math.max(0, column - 1);
    const past = column > look.columns;  // past the edge: right after the last cell
    if (past) left = look.columns - 1;
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      if (left < node.length) {
        const range = document.createRange();
        range.setStart(node, left);
        range.setEnd(node, left + 1);
        const rect = range.getClientRects()[0] ?? range.getBoundingClientRect();
        const origin = grid.getBoundingClientRect();
        return { left: rect.left - origin.left + (past ? rect.width : 0), top: rect.top - origin.top,
                 width: rect.width, height: rect.height };
      }
      left -= node.length;
    }
    return null;
  }

  // Gives an element PC colour `colour` by its class (moonrattle.css). On
  // every key the colour is most often the one it has: that changes nothing.
  function colourBy(element, colour) {
    const wanted = `c${colour}`;
    if (element.classList.contains(wanted)) return;
    for (const name of [...element.classList]) if (/^c\d+$/.test(name)) element.classList.remove(name);
    element.classList.add(wanted);
  }

  function placeCursor() {
    cursor.hidden = !look.cursorShown;
    if (!look.cursorShown) return;
    // Scan lines of a 16-line cell: 14 and 15 for the underline, 8 to 15
    // for the insert state's block.
    const top = look.insert ? 8 / 16 : 14 / 16;
    colourBy(cursor, look.cursorColour);
    let cell;
    if (reflowing) {
      cell = cellRect(look.cursorRow, look.cursorColumn);
      if (cell === null) return;
      cursor.style.left = `${cell.left}px`;
      cursor.style.width = `${cell.width}px`;
      cursor.style.top = `${cell.top + top * cell.height}px`;
      cursor.style.height = `${(1 - top) * cell.height}px`;
      keepCursorInSight(cell);
      cell = cellRect(look.cursorRow, look.cursorColumn);  // where the scroll left it
    } else {
      const cellWidth = 100 / look.columns;
      const cellHeight = 100 / rowCount;
      cursor.style.left = `${(look.cursorColumn - 1) * cellWidth}%`;
      cursor.style.width = `${cellWidth}%`;
      cursor.style.top = `${(look.cursorRow - 1 + top) * cellHeight}%`;
      cursor.style.height = `${(1 - top) * cellHeight}%`;
      // From the grid's box as the last layout left it: reading it anew
      // would make the browser lay out the rows just written, on every key.
      const width = gridBox.width / look.columns;
      const height = gridBox.height / rowCount;
      onCursorPlaced({ left: gridBox.left + (look.cursorColumn - 1) * width,
                       top: gridBox.top + (look.cursorRow - 1) * height, width, height });
      return;
    }
    const now = grid.getBoundingClientRect();
    onCursorPlaced({ left: now.left + cell.left, top: now.top + cell.top, width: cell.width, height: cell.height });
  }

  // Scrolls the reflowed screen so that the cursor's line stands at the
  // bottom of what the on-screen keyboard leaves visible, or as near as the
  // rows allow.
  function keepCursorInSight(cell) {
    const bottom = cell.top + cell.height;
    const wanted = Math.max(0, bottom - screen.clientHeight + cell.height * 0.25);
    if (Math.abs(screen.scrollTop - wanted) > 1) screen.scrollTop = wanted;
  }

  // Rows that change may wrap anew and move the cursor's cell: it is placed
  // again once, before the frame that shows them.
  function placeCursorSoon() {
    if (placing) return;
    placing = true;
    requestAnimationFrame(() => {
      placing = false;
      placeCursor();
    });
  }

  return {
    setRow(row, markup) {
      rows[row - 1].innerHTML = markup;
      // Box drawing is a picture, hidden from screen readers with the rows;
      // the screen tells what it shows instead.
      if (/[\u2500-\u257F]/.test(markup)) pictureRows.add(row);
      else pictureRows.delete(row);
      picture.hidden = pictureRows.size === 0;
      if (reflowing && row <= look.cursorRow) placeCursorSoon();
    },

    setLook(next) {
      const columnsChanged = next.columns !== look.columns;
      look = next;
      if (look.cursorShown) lineRead = true;
      document.body.classList.toggle("line-read", look.cursorShown);
      colourBy(document.body, look.background);  // the screen's and, as on the PC, its border's
      if (columnsChanged || wantsReflow() !== reflowing) layOut();
      else placeCursor();
    },

    // The screen's text as the player sees it, a line a row.
    text() {
      return rows.map((row) => row.textContent).join("\n");
    },

    // Called with the cursor's cell in the window each time it is placed.
    onCursorPlaced(callback) {
      onCursorPlaced = callback;
    },

    layOut,
  };
})();

window.addEventListener("resize", () => MoonrattleScreen.layOut());
if (window.visualViewport) {
  // The on-screen keyboard shrinks the visual viewport, and the browser may
  // pan it to show the field.
  window.visualViewport.addEventListener("resize", () => MoonrattleScreen.layOut());
  window.visualViewport.addEventListener("scroll", () => MoonrattleScreen.layOut());
}
document.fonts.ready.then(() => MoonrattleScreen.layOut());
// A touch screen gets keys for the moves and looks below the screen.
if (navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches)
  document.body.classList.add("touch");
MoonrattleScreen.layOut();
