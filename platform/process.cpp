#include <cstdlib>

#include "platform/os.h"
#include "platform/print.h"

namespace platform {
namespace {

// Made before `main` runs, and destroyed once it has returned.
const struct Process {
  Process() { os::handle_signals(); }
  ~Process() { os::end_process(report_failed_print() ? EXIT_FAILURE : EXIT_SUCCESS); }
} process;

}  // namespace
}  // namespace platform
