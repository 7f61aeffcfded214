#pragma once
// Reads a file:// URL a slice at a time, so a large local file never holds up a frame
// (curl reads such a URL in one go and cannot pause it).
//
//   if (FileTransfer::IsFileUrl(url)) {
//     FileTransfer f;
//     if (!f.Open(url, &error)) ...;
//     while (!f.ReadSome(4 << 20, &body, &error)) NextFrame();
//   }
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

class FileTransfer {
 public:
  FileTransfer() = default;
  ~FileTransfer();
  FileTransfer(const FileTransfer&) = delete;
  FileTransfer& operator=(const FileTransfer&) = delete;

  static bool IsFileUrl(const std::string& url);  // "file:" in any letter case

  // Opens the regular file the URL names ("file:///a%20b", "file://localhost/a"); false with `*error` set.
  bool Open(const std::string& url, std::string* error);
  // Appends up to `maxBytes` to `body`; true once the whole file was read or reading failed (`*error` set).
  bool ReadSome(std::size_t maxBytes, std::string* body, std::string* error);
  std::uint64_t size() const { return size_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::uint64_t size_ = 0;
};

}  // namespace engine
