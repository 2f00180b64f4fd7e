// The whole evening every host's end-to-end test plays, read from
// tests/support/evening_walkthrough.txt (which says how its steps go), and
// the rules the texts it awaits keep; as tests/support/walkthrough.h has them
// for the terminal's test.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { lines } from "./expected_lines.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const path = join(here, "..", "..", "support", "evening_walkthrough.txt");

// The steps: { kind: "say" | "remedy" | "await", line, textName, text }.
export function eveningWalkthrough() {
  const steps = [];
  readFileSync(path, "utf8").split("\n").forEach((row, index) => {
    if (row.startsWith("#") || row.trim() === "") return;
    const fields = row.split("|").map((field) => field.trim());
    if (fields.length !== 3) throw new Error(`${path}:${index + 1}: not three fields between bars`);
    const [kind, line, textName] = fields;
    if (!["say", "remedy", "await"].includes(kind)) throw new Error(`${path}:${index + 1}: no step is called "${kind}"`);
    steps.push({ kind, line, textName, text: lines(textName) });
  });
  return steps;
}

// Each line of `text` held by a row below the one that holds the line before it.
export function holdsInOrder(rows, text) {
  let row = 0;
  for (const line of text) {
    while (row < rows.length && !rows[row].includes(line)) ++row;
    if (row === rows.length) return false;
    ++row;
  }
  return true;
}

// Which awaited texts have come so far, and whether an escapade is under way
// (from an awaited text to the next remedy).
export class AwaitedTexts {
  constructor(steps) {
    this.awaited = steps.filter((step) => step.kind === "await");
    this.cameSoFar = 0;
    this.underWay = false;
  }

  // Notes the awaited texts that rows of the screen hold; returns what was
  // wrong with them: a text out of turn, or one that came while an escapade
  // was under way.
  note(rows) {
    const wrong = [];
    this.awaited.forEach(({ textName, text }, n) => {
      if (!holdsInOrder(rows, text)) return;
      if (n !== this.cameSoFar) wrong.push(`${textName} came out of turn: they come in the walkthrough's order`);
      if (this.underWay) wrong.push(`${textName} came while an escapade was under way`);
      this.cameSoFar = Math.max(this.cameSoFar, n + 1);
      this.underWay = true;
    });
    return wrong;
  }

  remedied() {
    this.underWay = false;
  }

  came(name) {
    return this.awaited.slice(0, this.cameSoFar).some((step) => step.textName === name);
  }
}
