// The game's texts as the player reads them, read by name from
// tests/support/expected_lines.txt: the one table the page's, the C++ and the
// Windows game's tests all read (the file says how it is written).
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const path = join(here, "..", "..", "support", "expected_lines.txt");

function readTable() {
  const table = new Map();
  let text = null;
  readFileSync(path, "utf8").split("\n").forEach((row, index) => {
    const where = `${path}:${index + 1}`;
    if (row.startsWith("#") || row.trim() === "") return;
    if (row.startsWith("|")) {
      if (text === null) throw new Error(`${where}: a line of text before any name`);
      text.push(row.slice(1));
      return;
    }
    if (text !== null && text.length === 0) throw new Error(`${where}: the text before this one has no line`);
    const name = row.replace(/ +$/, "");
    if (table.has(name)) throw new Error(`${where}: "${name}" named twice`);
    text = [];
    table.set(name, text);
  });
  return table;
}

const table = readTable();

// The text the table holds under `name`, every line of it.
export function lines(name) {
  const text = table.get(name);
  if (text === undefined) throw new Error(`no text named "${name}" in ${path}`);
  return text;
}

// A text of one line.
export function line(name) {
  const text = lines(name);
  if (text.length !== 1) throw new Error(`"${name}" is ${text.length} lines, not one`);
  return text[0];
}
