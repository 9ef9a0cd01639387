/*
 * Writes text to standard output in full, carrying on after a failure but keeping the first one
 * that matters for the report at exit.
 */
#include "platform/print.h"

#include <string>

#include "platform/os.h"

namespace platform {
namespace {

os::Error first_failure = 0;

os::Error write_all(os::Stream stream, std::string_view text) {
  while (!text.empty()) {
    const auto [bytes, error] = os::write_some(stream, text);
    if (error != 0) {
      return error;
    }
    // Zero bytes without an error, as after an interrupted write, simply means another attempt.
    text.remove_prefix(bytes);
  }
  return 0;
}

void print_text(std::string_view text) {
  const os::Error error = write_all(os::Stream::output, text);
  // A caller who chose not to listen has lost nothing.
  if (first_failure == 0 && !os::means_no_listener(error)) {
    // A success gets here too, and stores 0 over 0.
    first_failure = error;
  }
}

}  // namespace

void print(std::string_view format, int value) {
  // `format` must contain "%d": otherwise `replace` throws std::out_of_range.
  print_text(std::string(format).replace(format.find("%d"), 2, std::to_string(value)));
}

void print_line_break() { print_text("\n"); }

bool report_failed_print() {
  if (first_failure == 0) {
    return false;
  }
  write_all(os::Stream::error, "dice: write error: " + os::describe(first_failure) + "\n");
  return true;
}

}  // namespace platform
