#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/os.h"

namespace platform::os {

void end_process(int status) { _exit(status); }

void handle_signals() {
  for (const int number : {SIGINT, SIGQUIT}) {
    struct sigaction action {};
    sigaction(number, nullptr, &action);
    if (action.sa_handler != SIG_IGN) {  // a background job stays deaf to the keyboard
      action.sa_handler = [](int) { end_process(interrupted_status); };
      sigaction(number, &action, nullptr);
    }
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

Written write_some(Stream stream, std::string_view text) {
  const int descriptor = stream == Stream::output ? STDOUT_FILENO : STDERR_FILENO;
  const ssize_t bytes = write(descriptor, text.data(), text.size());
  if (bytes >= 0) {
    return {.bytes = static_cast<std::size_t>(bytes)};
  }
  if (errno == EAGAIN) {  // inherited as non-blocking, and full for now
    pollfd room{.fd = descriptor, .events = POLLOUT, .revents = 0};
    if (poll(&room, 1, -1) >= 0) {
      return {};
    }
  }
  return {.error = errno == EINTR ? 0 : errno};
}

bool means_no_listener(Error error) {
  // EBADF also comes from an output that is open, but only for reading.
  return error == EPIPE || (error == EBADF && fcntl(STDOUT_FILENO, F_GETFD) < 0);
}

std::string describe(Error error) { return std::strerror(error); }

}  // namespace platform::os
