// The page's picture of the PC's screen: 25 row elements whose text and
// colour spans the game writes (only the rows that changed), the cursor, and
// the scale that makes the grid fill the 4:3 screen.
"use strict";

const MoonrattleScreen = (() => {
  const rowCount = 25;
  const screen = document.getElementById("screen");
  const grid = document.getElementById("grid");
  const cursor = document.getElementById("cursor");
  const rows = [];
  let look = { columns: 80, background: 0, cursorShown: false, cursorColour: 7,
               cursorRow: 1, cursorColumn: 1, insert: false };

  for (let row = 0; row < rowCount; ++row) {
    const element = document.createElement("div");
    element.className = "row";
    element.textContent = " ".repeat(look.columns);
    grid.insertBefore(element, cursor);
    rows.push(element);
  }

  // The grid's own size is its text's, so that the scale fits whatever the
  // font's cells measure.
  function rescale() {
    const width = grid.offsetWidth;
    const height = grid.offsetHeight;
    if (width === 0 || height === 0) return;
    grid.style.transform = `scale(${screen.clientWidth / width}, ${screen.clientHeight / height})`;
  }

  // Gives an element PC colour `colour` by its class (moonrattle.css).
  function colourBy(element, colour) {
    for (const name of [...element.classList]) if (/^c\d+$/.test(name)) element.classList.remove(name);
    element.classList.add(`c${colour}`);
  }

  function placeCursor() {
    cursor.hidden = !look.cursorShown;
    if (!look.cursorShown) return;
    // Scan lines of a 16-line cell: 14 and 15 for the underline, 8 to 15
    // for the insert state's block.
    const top = look.insert ? 8 / 16 : 14 / 16;
    const cellWidth = 100 / look.columns;
    const cellHeight = 100 / rowCount;
    cursor.style.left = `${(look.cursorColumn - 1) * cellWidth}%`;
    cursor.style.width = `${cellWidth}%`;
    cursor.style.top = `${(look.cursorRow - 1 + top) * cellHeight}%`;
    cursor.style.height = `${(1 - top) * cellHeight}%`;
    colourBy(cursor, look.cursorColour);
  }

  return {
    setRow(row, markup) {
      rows[row - 1].innerHTML = markup;
    },

    setLook(next) {
      const columnsChanged = next.columns !== look.columns;
      look = next;
      colourBy(document.body, look.background);  // the screen's and, as on the PC, its border's
      placeCursor();
      if (columnsChanged) rescale();
    },

    // The screen's text as the player sees it, a line a row.
    text() {
      return rows.map((row) => row.textContent).join("\n");
    },

    rescale,
  };
})();

window.addEventListener("resize", () => MoonrattleScreen.rescale());
document.fonts.ready.then(() => MoonrattleScreen.rescale());
MoonrattleScreen.rescale();
