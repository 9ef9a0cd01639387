#pragma once

#include <string_view>

// Each print goes to standard output at once, in one write. A failure is reported when the
// process exits, so there is no result to check. Only the main task prints.
namespace platform {

// Prints the UTF-8 text `format`, with `value` in decimal in place of its one "%d".
void print(std::string_view format, int value);

void print_line_break();

// If a print has failed, gives the first failure's reason on standard error and returns true.
bool report_failed_print();

}  // namespace platform
