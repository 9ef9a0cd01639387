#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// All that differs between systems. CMake picks the one os-*.cpp that defines it.
namespace platform::os {

using Error = int;  // the system's own code; 0 for none

enum class Stream { output, error };

struct Written {
  std::size_t bytes = 0;
  Error error = 0;
};

constexpr int interrupted_status = 2;

// Ends the process at once, with no clean-up that could wait for another task.
void end_process(int status);

// From now on Ctrl-C and Ctrl-Break end the process at once with `interrupted_status`, and a
// failed write does not end it.
void handle_signals();

// Makes one attempt to write UTF-8 `text`. It may take part of it, or none, without an error.
Written write_some(Stream stream, std::string_view text);

// Whether `error` says that standard output is closed or its reader has gone.
bool means_no_listener(Error error);

// The system's words for `error`, as one line of UTF-8 without a line break.
std::string describe(Error error);

}  // namespace platform::os
