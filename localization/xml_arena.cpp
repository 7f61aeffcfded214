#include "localization/xml_arena.h"

#include <cstring>
#include <new>

void* XMLArena::AllocInNewBlock(size_t bytes, size_t align) {
  // Requests larger than a block get a block of their own. Blocks stay small enough for the
  // allocator to reuse them from one tree to the next instead of mapping fresh pages.
  size_t size = bytes + align > blockSize_ ? bytes + align : blockSize_;
  blockSize_ = kBlockSize;
  blocks_.emplace_back(new char[size]);
  next_ = blocks_.back().get();
  left_ = size;
  return Alloc(bytes, align);
}

std::string_view XMLArena::Copy(std::string_view s) {
  if (s.empty()) return {};
  char* p = static_cast<char*>(Alloc(s.size(), 1));
  std::memcpy(p, s.data(), s.size());
  return {p, s.size()};
}

std::string_view XMLArena::Prefixed(char prefix, std::string_view s) {
  char* p = static_cast<char*>(Alloc(s.size() + 1, 1));
  p[0] = prefix;
  if (!s.empty()) std::memcpy(p + 1, s.data(), s.size());
  return {p, s.size() + 1};
}

XMLArena::FreeList* XMLArena::ListFor(size_t bytes) {
  for (FreeList& l : free_) {
    if (l.bytes == bytes) return &l;
    if (l.bytes == 0) {
      l.bytes = bytes;
      return &l;
    }
  }
  return nullptr;
}

void* XMLArena::TakeRecycled(size_t bytes) {
  FreeList* l = ListFor(bytes);
  if (l && l->head) {
    FreeBlock* b = l->head;
    l->head = b->next;
    return b;
  }
  return Alloc(bytes, 16);
}

void XMLArena::Recycle(void* p, size_t bytes) {
  FreeList* l = ListFor(bytes);
  if (!l || bytes < sizeof(FreeBlock)) return;
  l->head = new (p) FreeBlock{l->head};
}
