/*
 * Turns successive looks at a screen into text that is only ever appended to. Rows above the
 * cursor are written once, tracked by line numbers that survive scrolling. A prompt is written
 * without its newline and stays pending, so that typed input or the rest of its row can follow on
 * the same line. A cleared screen begins a new page.
 */
#include "hosts/shared/transcript/plain_transcript.h"

#include <algorithm>

namespace {

std::string trimmedRow(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  std::replace(text.begin(), text.end(), '\0', ' ');
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::int64_t absoluteLine(const Screen& screen, int row) {
  return static_cast<std::int64_t>(screen.scrolls) + row;
}

}  // namespace

PlainTranscript::PlainTranscript(Encoder encode) : encode_(std::move(encode)) {}

std::string PlainTranscript::update(const Screen& screen, bool awaitingLine) {
  std::string out;
  if (!started_ || screen.clears != page_) startPage(screen, out);
  emitSettled(screen, absoluteLine(screen, screen.cursorRow), out);
  if (awaitingLine) emitPrompt(screen, out);
  return out;
}

std::string PlainTranscript::finish(const Screen& screen) {
  std::string out = update(screen, false);
  int lastRow = Screen::rows;
  while (lastRow >= 1 && trimmedRow(screen, lastRow).empty()) --lastRow;
  // The end is exclusive, hence + 1 to include the last row with text. On a blank screen lastRow
  // is 0 and no row is emitted.
  emitSettled(screen, absoluteLine(screen, lastRow) + 1, out);
  closePending(out);
  return out;
}

void PlainTranscript::startPage(const Screen& screen, std::string& out) {
  closePending(out);
  started_ = true;
  page_ = screen.clears;
  nextLine_ = absoluteLine(screen, 1);
  pageHasText_ = false;
  blankRun_ = 0;
}

void PlainTranscript::emitSettled(const Screen& screen, std::int64_t end, std::string& out) {
  // Rows that scrolled off between two looks are gone unseen.
  const std::int64_t first = std::max(nextLine_, absoluteLine(screen, 1));
  if (pendingLine_ && *pendingLine_ < first) closePending(out);
  for (std::int64_t line = first; line < end; ++line)
    emitLine(line, trimmedRow(screen, static_cast<int>(line - absoluteLine(screen, 0))), out);
  // Never moves back, so a cursor that returns to a higher row doesn't get lines written twice.
  nextLine_ = std::max(nextLine_, end);
}

void PlainTranscript::emitLine(std::int64_t line, const std::string& text, std::string& out) {
  if (pendingLine_ == line) {
    // The prompt's row: what was written of it stays, the rest follows.
    const bool continues = text.starts_with(pendingPrefix_);
    out += continues ? encode_(std::string_view(text).substr(pendingPrefix_.size())) : "\n" + encode_(text);
    out += '\n';
    pendingLine_.reset();
    return;
  }
  closePending(out);
  if (text.empty()) {
    // Blank rows are only counted here and written by openText once text follows, so those that
    // end a page leave no trace.
    if (pageHasText_) ++blankRun_;
    return;
  }
  openText(out);
  out += encode_(text) + '\n';
}

void PlainTranscript::emitPrompt(const Screen& screen, std::string& out) {
  const std::int64_t line = absoluteLine(screen, screen.cursorRow);
  // Columns count from 1: a cursor in column 8 has 7 characters to its left.
  const auto typedUpTo = static_cast<std::size_t>(std::clamp(screen.cursorColumn - 1, 0, screen.width));
  const std::string prefix = screen.rowText(screen.cursorRow).substr(0, typedUpTo);
  if (pendingLine_ == line) {
    if (prefix.starts_with(pendingPrefix_)) {
      out += encode_(std::string_view(prefix).substr(pendingPrefix_.size()));
      pendingPrefix_ = prefix;
    }
    return;
  }
  closePending(out);
  if (prefix.find_first_not_of(' ') == std::string::npos) return;
  openText(out);
  out += encode_(prefix);
  pendingLine_ = line;
  pendingPrefix_ = prefix;
}

std::string PlainTranscript::typed(const Screen& screen, std::string_view echo, bool echoedByTerminal) {
  std::string out;
  const std::int64_t line = absoluteLine(screen, screen.cursorRow);
  if (echoedByTerminal) {
    // The terminal has already shown the line and its end, so the pending row is forgotten without
    // a newline, and nextLine_ passes it to keep it from being emitted again.
    if (pendingLine_ == line) pendingLine_.reset();
    nextLine_ = std::max(nextLine_, line + 1);
    return out;
  }
  if (echo.empty()) return out;
  if (pendingLine_ != line) {
    closePending(out);
    openText(out);
    pendingLine_ = line;
    const auto typedUpTo = static_cast<std::size_t>(std::clamp(screen.cursorColumn - 1, 0, screen.width));
    pendingPrefix_ = screen.rowText(screen.cursorRow).substr(0, typedUpTo);
  }
  out += encode_(echo);
  // Counting the echo as written lets emitLine add only what follows it on the row.
  pendingPrefix_ += echo;
  return out;
}

void PlainTranscript::openText(std::string& out) {
  // One empty line parts a page's first text from that of earlier pages; the very first text gets
  // none.
  if (!pageHasText_ && anyText_) out += '\n';
  out.append(blankRun_, '\n');
  blankRun_ = 0;
  pageHasText_ = anyText_ = true;
}

void PlainTranscript::closePending(std::string& out) {
  if (!pendingLine_) return;
  out += '\n';
  pendingLine_.reset();
}
