#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

void SendAll(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    ssize_t n = send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
    if (n <= 0) return;
    off += size_t(n);
  }
}

std::string Response(int code, const char* reason, const std::string& body, const std::string& extra = "") {
  return "HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

// The request's path, read from its first line once the headers are complete.
std::string ReadPath(int fd) {
  std::string req;
  char buf[1024];
  while (req.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) return {};
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return {};
    req.append(buf, size_t(n));
  }
  size_t a = req.find(' '), b = req.find(' ', a + 1);
  return a == std::string::npos || b == std::string::npos ? std::string() : req.substr(a + 1, b - a - 1);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listen_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 16) != 0 ||
      getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("loopback server: cannot listen");
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  thread_.join();
  for (int fd : held_) close(fd);
  close(listen_);
}

std::string LoopbackHttpServer::BigBody() {
  std::string s(256 * 1024, '\0');
  for (size_t i = 0; i < s.size(); ++i) s[i] = char(i * 7 % 251);
  return s;
}

void LoopbackHttpServer::Serve() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept(listen_, nullptr, nullptr);
    if (fd >= 0) Handle(fd);
  }
}

void LoopbackHttpServer::Handle(int fd) {
  std::string path = ReadPath(fd);
  if (path == "/stall") {
    held_.push_back(fd);
    return;
  }
  if (path == "/hello") SendAll(fd, Response(200, "OK", "hello world"));
  else if (path == "/big") SendAll(fd, Response(200, "OK", BigBody()));
  else if (path == "/redirect-ok") SendAll(fd, Response(302, "Found", "", "Location: /hello\r\n"));
  else if (path == "/redirect-file") SendAll(fd, Response(302, "Found", "", "Location: file:///etc/hostname\r\n"));
  else SendAll(fd, Response(404, "Not Found", "not here"));
  shutdown(fd, SHUT_WR);
  close(fd);
}
