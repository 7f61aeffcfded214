#include "loopback_file_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace services_test {

LoopbackFileServer::LoopbackFileServer(std::map<std::string, std::string> files) : files_(std::move(files)) {
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // any free port
  ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(listen_, 8);
  socklen_t len = sizeof addr;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackFileServer::~LoopbackFileServer() {
  stop_ = true;
  thread_.join();
  ::close(listen_);
}

std::string LoopbackFileServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackFileServer::Serve() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;  // wake regularly to notice stop_
    int fd = ::accept(listen_, nullptr, nullptr);
    if (fd < 0) continue;
    Answer(fd);
    ::close(fd);
  }
}

void LoopbackFileServer::Answer(int fd) {
  std::string request;
  char buf[1024];
  while (request.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) return;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, size_t(n));
  }
  // "GET /path HTTP/1.1"
  size_t a = request.find(' '), b = request.find(' ', a + 1);
  std::string path = a == std::string::npos || b == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
  auto it = files_.find(path);
  std::string body = it != files_.end() ? it->second : "<html>not found</html>";
  std::string head = it != files_.end() ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
  head += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  std::string reply = head + body;
  for (size_t sent = 0; sent < reply.size();) {
    ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += size_t(n);
  }
}

}  // namespace services_test
