/*
 * Chooses for input and output separately between the C++ library's own stream, used for a file or
 * pipe, and a stream buffer over the console window. Console input is turned from UTF-16 into
 * UTF-8 a read at a time; console output gathers UTF-8 until a flush, then goes out as UTF-16. The
 * constructor also installs the control handler, which shares one event with the console reader so
 * that an interrupted read is not taken for the end of input.
 */
#include "hosts/windows/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "hosts/windows/standard_stream_logic.h"

namespace {

constexpr int interruptedStatus = 130;  // 128 + SIGINT, as the game ends elsewhere
constexpr int hungUpStatus = 129;       // 128 + SIGHUP

HANDLE interrupted = nullptr;

// Windows calls this on a thread of its own, while the game's thread may be blocked in a read.
// ExitProcess does not return, so no case falls into the next.
BOOL WINAPI onControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: SetEvent(interrupted); ExitProcess(interruptedStatus);
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: ExitProcess(hungUpStatus);
    default: return FALSE;
  }
}

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// The pipes of a Cygwin or MSYS2 terminal, known by their names.
bool isPtyPipe(HANDLE handle, bool input) {
  if (GetFileType(handle) != FILE_TYPE_PIPE) return false;
  // The name follows the structure's length field, hence the extra room; a name too long for it
  // makes the query fail and counts as no terminal.
  std::vector<char> buffer(sizeof(FILE_NAME_INFO) + MAX_PATH * sizeof(WCHAR));
  auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
  if (GetFileInformationByHandleEx(handle, FileNameInfo, info, static_cast<DWORD>(buffer.size())) == 0)
    return false;
  // The length is in bytes and the name has no terminating null: 68 bytes are 34 characters.
  const std::u16string_view name(reinterpret_cast<const char16_t*>(info->FileName),
                                 info->FileNameLength / sizeof(WCHAR));
  return windows::isPtyPipeName(name, input);
}

// Lines typed into a console window, as UTF-8.
class ConsoleInput final : public std::streambuf {
 public:
  explicit ConsoleInput(HANDLE console) : console_(console) {}

 protected:
  // Gives the next byte without consuming it, and reads again only when the last read is used up.
  // Once ended_ is set, the console is not asked again.
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (ended_ || !readLine()) return traits_type::eof();
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  bool readLine() {
    wchar_t wide[1024];
    DWORD got = 0;
    if (ReadConsoleW(console_, wide, 1024, &got, nullptr) == 0 || got == 0) {
      // A read cut short by Ctrl+C: the control handler is ending the game.
      if (WaitForSingleObject(interrupted, 1000) == WAIT_OBJECT_0) ExitProcess(interruptedStatus);
      ended_ = true;
      return false;
    }
    if (wide[0] == L'\x1a') {  // Ctrl+Z and Enter: the end of the input
      ended_ = true;
      return false;
    }
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(got), nullptr, 0, nullptr, nullptr);
    bytes_.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(got), bytes_.data(), size, nullptr, nullptr);
    return size > 0;
  }

  HANDLE console_;
  // The get area points into this string, so it may change only once all its bytes are consumed.
  std::string bytes_;
  bool ended_ = false;
};

// UTF-8 written to a console window, a whole character at a time.
class ConsoleOutput final : public std::streambuf {
 public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}

 protected:
  // No put area is ever set, so single characters come here and wait in pending_ for sync.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    return count;
  }
  int sync() override {
    // With "a" and the first two bytes of a three-byte character pending, whole is 1: "a" is
    // written and the two bytes stay.
    const std::size_t whole = windows::wholeCharactersLength(pending_);
    if (whole == 0) return 0;
    const int size = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(), size);
    DWORD written = 0;
    WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    pending_.erase(0, whole);
    return 0;
  }

 private:
  HANDLE console_;
  std::string pending_;
};

}  // namespace

StandardStreams::StandardStreams() : in_(&std::cin), out_(&std::cout) {
  // The event must exist before the handler that sets it is installed.
  interrupted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(onControl, TRUE);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (isConsole(input)) {
    inBuffer_ = std::make_unique<ConsoleInput>(input);
    consoleIn_ = std::make_unique<std::istream>(inBuffer_.get());
    in_ = consoleIn_.get();
  } else {
    _setmode(_fileno(stdin), _O_BINARY);
  }
  if (isConsole(output)) {
    outBuffer_ = std::make_unique<ConsoleOutput>(output);
    consoleOut_ = std::make_unique<std::ostream>(outBuffer_.get());
    out_ = consoleOut_.get();
  } else {
    // Text mode: each line end written as CR LF, as Windows' text files and
    // its own commands' redirected output have them.
    _setmode(_fileno(stdout), _O_TEXT);
  }
  terminalEchoes_ =
      (isConsole(input) && isConsole(output)) || (isPtyPipe(input, true) && isPtyPipe(output, false));
}

StandardStreams::~StandardStreams() {
  out_->flush();
  SetConsoleCtrlHandler(onControl, FALSE);
}
