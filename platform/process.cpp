#include <cstdlib>

#include "platform/os.h"
#include "platform/print.h"

namespace platform {
namespace {

// Made before `main` runs, and destroyed once it has returned.
const struct Process {
  Process() { os::handle_signals(); }

  ~Process() {
    if (report_failed_print()) {
      std::_Exit(EXIT_FAILURE);
    }
  }
} process;

}  // namespace
}  // namespace platform
