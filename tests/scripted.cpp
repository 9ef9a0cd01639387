// Stand-ins for the default generator and for write(). Each follows a script from the
// environment, one character a call.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/random.h"

namespace {

// Yields '\0' once the script has run out.
char next_step(const char*& script) {
  return script == nullptr || *script == '\0' ? '\0' : *script++;
}

ssize_t fail_with(int error) {
  errno = error;
  return -1;
}

}  // namespace

// Throws the faces of FACES, echoing each on standard error, and then ones.
int platform::random_below(int /*bound*/) {
  static const char* script = std::getenv("FACES");
  const char face = next_step(script);
  if (face == '\0') {
    return 0;
  }
  std::fputc(face, stderr);
  return face - '1';
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap chooses these names.
extern "C" ssize_t __real_write(int descriptor, const void* data, size_t size);

extern "C" ssize_t __wrap_write(int descriptor, const void* data, size_t size) {
  static const char* script = std::getenv("WRITES");
  switch (next_step(script)) {
    case '1':
      return __real_write(descriptor, data, 1);
    case 'i':
      return fail_with(EINTR);
    case 'p':
      return fail_with(EPIPE);
    case 'E':
      return fail_with(EIO);
    case 'F':
      return fail_with(ENOSPC);
    default:
      return __real_write(descriptor, data, size);
  }
}
// NOLINTEND(bugprone-reserved-identifier)
