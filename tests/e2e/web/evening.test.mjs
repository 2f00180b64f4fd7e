// A whole evening in the page, to the parents' return, and not a thing that
// the page's Content-Security-Policy refuses. The escapades come at random,
// so the player looks until each one is announced and then walks to its
// remedy; no seed is needed.
import assert from "node:assert/strict";

import { GamePage, scenario, trimmed } from "./game_page.mjs";

// The house, for finding the way: exits East, West, North, South, Up, Down.
const houseMap = [
  [0, 0, 0, 0, 0, 0],
  [2, 0, 0, 0, 0, 0], [0, 1, 4, 0, 0, 0], [4, 0, 0, 0, 7, 0], [5, 3, 0, 2, 0, 0],
  [6, 4, 0, 0, 0, 0], [0, 5, 0, 0, 0, 0], [0, 0, 0, 0, 9, 3], [9, 0, 11, 0, 0, 0],
  [10, 8, 0, 0, 0, 7], [0, 9, 0, 0, 12, 0], [0, 0, 0, 8, 0, 0], [0, 0, 0, 0, 0, 10],
];
const moveLetters = "ewnsud";

// The shortest way between two rooms; the Basement only once its door is open.
function wayBetween(from, to, doorOpen) {
  const cameFrom = new Map([[from, null]]);
  const queue = [from];
  while (queue.length > 0) {
    const room = queue.shift();
    houseMap[room].forEach((next, direction) => {
      if (next === 0 || cameFrom.has(next) || (next === 1 && !doorOpen)) return;
      cameFrom.set(next, [room, direction]);
      queue.push(next);
    });
  }
  const moves = [];
  for (let room = to; room !== from; room = cameFrom.get(room)[0]) moves.unshift(moveLetters[cameFrom.get(room)[1]]);
  return moves;
}

const announcementStarts = [
  "",
  "Suddenly, you hear a thump from the kitchen! There is a click, and then",
  "Vrooom! Vroom! You hear the car purr to life from the garage; BAM! CRASH!",
  "FLUSH! You hear the toilet flush up in the bathroom. And then...",
  "Bzzzz! Bzzzz! You suddenly hear strange buzzing sounds from the bedroom...",
  "Suddenly, you hear a latch pop open and a squealing door...from up near the",
  "There is suddenly heard a clicking shutter from way up in the attic.",
];

const remedies = [
  null,
  { room: 5, line: "put plate", answer: "Click! You drop in the metal plate just as the timer reaches zero!" },
  { room: 6, line: "drop tricycle", answer: "The kid sees his tricycle, jumps out of the car and rides away." },
  { room: 1, line: "fix pipe with wrench", answer: "The pipe bursts open and out plops the kid in a flood of water!" },
  { room: 8, line: "spray bees", answer: "PSSSST! The can was filled with bug killer. The bees are dead." },
  { room: 8, line: "drop leg of lamb",
    answer: "The lion, long since trained with food, peacefully takes the meat and lumbers" },
  { room: 12, line: "drop cigar", answer: "\"Why, thankee, ma'am!\"" },
];

// Plays through the page, keeping track of where the evening stands.
class Babysitter {
  constructor(game) {
    this.game = game;
    this.room = 2;
    this.doorOpen = false;
    this.escapade = 0;
    this.busy = false;
    this.parentsHome = false;
    this.shout = false;
  }

  // Types a line and returns its answer: the rows between its echo and the
  // next prompt, or below it once the parents are home. Lines alternate
  // their case, so that an echo is never taken for the one before it.
  async type(line) {
    line = this.shout ? line.toUpperCase() : line.toLowerCase();
    this.shout = !this.shout;
    await this.game.typeLine(line);
    const answer = await this.game.waitFor((rows) => {
      const prompts = rows.flatMap((row, index) => (row.startsWith(">") ? [index] : []));
      const last = prompts.at(-1);
      if (last === undefined) return null;
      if (trimmed(rows[last]) === `>${line}`) {
        if (!rows.some((row) => row.includes("     Press ENTER to EXIT"))) return null;
        this.parentsHome = true;
        return rows.slice(last + 1);
      }
      if (prompts.length < 2 || trimmed(rows[last]) !== ">" || trimmed(rows[prompts.at(-2)]) !== `>${line}`)
        return null;
      return rows.slice(prompts.at(-2) + 1, last);
    }, 15000, `the answer to ${line}`);
    this.noteAnnouncements(answer);
    return answer;
  }

  noteAnnouncements(rows) {
    for (let n = 1; n <= 6; ++n) {
      if (!rows.some((row) => row.includes(announcementStarts[n]))) continue;
      assert.equal(this.busy, false, `escapade ${n} began during another`);
      assert.equal(n, this.escapade + 1, "escapades come in order");
      this.escapade = n;
      this.busy = true;
    }
    if (rows.some((row) => row.includes("The parents return..."))) {
      assert.equal(this.escapade, 6);
      assert.equal(this.busy, false);
    }
  }

  async walkTo(room) {
    for (const move of wayBetween(this.room, room, this.doorOpen)) {
      await this.type(move);
      this.room = houseMap[this.room][moveLetters.indexOf(move)];
    }
  }

  async take(room, object) {
    await this.walkTo(room);
    const answer = await this.type(`get ${object}`);
    assert.ok(answer.some((row) => row.includes(`Ok, ${object}: taken.`)), object);
  }

  async openTheDoor() {
    await this.walkTo(2);
    assert.ok((await this.type("open door")).some((row) => row.includes("Click. The door opens...")));
    this.doorOpen = true;
  }

  async lookUntilSomethingHappens() {
    for (let looks = 0; looks < 400 && !this.busy && !this.parentsHome; ++looks) await this.type("l");
    assert.ok(this.busy || this.parentsHome, "400 looks and nothing happened");
  }

  async remedy() {
    const { room, line, answer } = remedies[this.escapade];
    await this.walkTo(room);
    const rows = await this.type(line);
    assert.ok(rows.some((row) => row.includes(answer)), `escapade ${this.escapade}`);
    this.busy = false;
  }
}

scenario("a whole evening ends with the parents' return, the last screen, and a new game on request",
         async (engine) => {
  const game = await GamePage.open(engine);
  try {
    await game.start();
    await game.takeTheJob();
    const sitter = new Babysitter(game);
    sitter.noteAnnouncements(await game.rows());  // the first look comes before the first prompt
    await sitter.take(2, "spray can");
    await sitter.take(3, "tricycle");
    await sitter.take(7, "metal plate");
    await sitter.take(12, "key");
    await sitter.take(11, "cigar");
    await sitter.take(5, "leg of lamb");
    await sitter.take(6, "wrench");
    await sitter.openTheDoor();
    while (!sitter.parentsHome) {
      if (!sitter.busy) await sitter.lookUntilSomethingHappens();
      if (sitter.parentsHome) break;
      await sitter.remedy();
    }
    await game.waitForText("\"So, wong! Come babyfit again sometime. We'll has fun!\"");
    await game.waitForText("     Press ENTER to EXIT");
    await game.tab.press("Enter");
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
    assert.ok((await game.rows()).some((row) => row.includes("Press ENTER to EXIT")), "the last screen stays");
    await game.tab.click("#again");
    await game.waitForText("And now...", 15000);
    assert.deepEqual(game.consoleProblems, [], "the page's console stays clean");
    assert.deepEqual(await game.policyViolations(), [], "nothing the page does breaks its Content-Security-Policy");
  } finally {
    await game.close();
  }
});
