/*
 * Implements the system layer on Windows, where a console gets its text as UTF-16 and any other
 * output gets the UTF-8 bytes unchanged. Each write asks anew which of the two it faces. A failure
 * carries the GetLastError code, which the functions that classify and word errors take as it is.
 */
#include <windows.h>

#include <array>

#include "platform/os.h"

namespace platform::os {
namespace {

std::wstring to_utf16(std::string_view text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(size, L'\0');  // never more units than bytes
  // Cuts the string to the units really made: the ten bytes of "Сумма" give five.
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string to_utf8(std::wstring_view wide) {
  const int size = static_cast<int>(wide.size());
  std::string text(3 * size, '\0');  // at most three bytes a unit
  text.resize(
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), 3 * size, nullptr, nullptr));
  return text;
}

Written failure() { return {.error = static_cast<Error>(GetLastError())}; }

// A console reads bytes by its code page, but UTF-16 as it is.
Written write_console(HANDLE console, std::string_view text) {
  std::wstring wide = to_utf16(text);
  // A call may take only some of the units, and a count of units does not convert to bytes of
  // `text`. So the loop goes on until all are written, and success means the whole text.
  for (DWORD units = 0; !wide.empty(); wide.erase(0, units)) {
    if (WriteConsoleW(console, wide.data(), wide.size(), &units, nullptr) == FALSE) {
      return failure();
    }
  }
  return {.bytes = text.size()};
}

BOOL WINAPI on_console_event(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    end_process(interrupted_status);
  }
  // Other events, such as closing the console, pass to the next handler.
  return FALSE;
}

}  // namespace

// ExitProcess would stop the other threads and then clean up, past locks that they may still hold.
void end_process(int status) { TerminateProcess(GetCurrentProcess(), status); }

void handle_signals() { SetConsoleCtrlHandler(on_console_event, TRUE); }

Written write_some(Stream stream, std::string_view text) {
  HANDLE handle = GetStdHandle(stream == Stream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  // GetConsoleMode fails for a file or a pipe, which makes it the test for a console.
  if (DWORD mode = 0; GetConsoleMode(handle, &mode) != FALSE) {
    return write_console(handle, text);
  }
  DWORD bytes = 0;
  if (WriteFile(handle, text.data(), text.size(), &bytes, nullptr) == FALSE) {
    return failure();
  }
  return {.bytes = bytes};
}

bool means_no_listener(Error error) {
  return error == ERROR_INVALID_HANDLE || error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA ||
         error == ERROR_PIPE_NOT_CONNECTED;
}

std::string describe(Error error) {
  constexpr DWORD one_line =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  std::array<wchar_t, 512> wide{};
  const DWORD size = FormatMessageW(one_line, nullptr, error, 0, wide.data(), wide.size(), nullptr);
  std::string reason = to_utf8({wide.data(), size});
  // The width mask turns line breaks into spaces, which leaves some at the end. If nothing else is
  // there, `npos` + 1 wraps to 0 and the string becomes empty, as it also does when no message was
  // found.
  reason.erase(reason.find_last_not_of(' ') + 1);
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

}  // namespace platform::os
