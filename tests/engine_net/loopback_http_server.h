#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time.
// Routes: /hello (200), /missing (404), /big (200, 256 KiB), /stall (never answers),
// /redirect-ok (302 to /hello), /redirect-file (302 to a file:// URL).
#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  static std::string BigBody();

 private:
  void Serve();
  void Handle(int fd);

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> held_;  // stalled connections, closed at the end
  std::thread thread_;
};
