#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// A forked copy of this test program running `body`, which exits with body's
// result (100 if it threw). Killed and reaped on destruction if still running.
// Fork before opening a save store: a child must not use, nor close, SQLite
// connections it inherited.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int()>& body) : _pid(fork()) {
    if (_pid == 0) {
      int code = 100;
      try {
        code = body();
      } catch (...) {
      }
      _exit(code);  // never back into the test runner
    }
  }
  ~ChildProcess() {
    if (_pid > 0 && !_reaped) {
      Kill();
      Wait();
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return _pid > 0; }
  void Kill() { kill(_pid, SIGKILL); }

  // The wait status; a child still running after `limit` is killed first,
  // so a hung child fails its test instead of stalling the run.
  int Wait(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (waitpid(_pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= end) {
        Kill();
        waitpid(_pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _reaped = true;
    return status;
  }

  // The exit code, or -1 when the child did not exit by itself.
  int ExitCode(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const int status = Wait(limit);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid;
  bool _reaped = false;
};

// Bytes between processes, made before forking; each side uses one end.
class Pipe {
 public:
  Pipe() {
    if (pipe(_fds) != 0) _fds[0] = _fds[1] = -1;
  }
  ~Pipe() {
    for (int fd : _fds) {
      if (fd >= 0) close(fd);
    }
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool Send(char byte = 1) { return write(_fds[1], &byte, 1) == 1; }
  // False when nothing came within `limit`.
  bool Receive(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    pollfd ready{_fds[0], POLLIN, 0};
    char byte = 0;
    return poll(&ready, 1, static_cast<int>(limit.count())) == 1 && read(_fds[0], &byte, 1) == 1;
  }

 private:
  int _fds[2] = {-1, -1};
};

}  // namespace test
