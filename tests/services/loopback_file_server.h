#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: serves fixed bodies by path, 404 for anything else.
// One thread, one connection at a time; stopped and joined by the destructor.
#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace services_test {

class LoopbackFileServer {
 public:
  explicit LoopbackFileServer(std::map<std::string, std::string> files);
  ~LoopbackFileServer();
  // "http://127.0.0.1:<port>" + path
  std::string Url(const std::string& path = "") const;

 private:
  void Serve();
  void Answer(int fd);

  std::map<std::string, std::string> files_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace services_test
