#include "bench/allocation_counter.h"

#include <malloc.h>

#include <cstdlib>

// glibc's own entry points; the definitions below take the place of malloc
// and friends for the whole process, libraries included.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

bool 计数中 = false;
std::size_t 次数 = 0;
std::size_t 当前字节数 = 0;
std::size_t 峰值 = 0;

void* 记分配(void* p) noexcept {
  if (计数中 && p != nullptr) {
    ++次数;
    当前字节数 += malloc_usable_size(p);
    if (当前字节数 > 峰值) 峰值 = 当前字节数;
  }
  return p;
}

void 记释放(void* p) noexcept {
  // Blocks from before the interval may be freed inside it; the count is
  // of the interval's own growth, so it may dip below zero and is clamped.
  if (计数中 && p != nullptr) {
    const std::size_t n = malloc_usable_size(p);
    当前字节数 = n > 当前字节数 ? 0 : 当前字节数 - n;
  }
}

}  // namespace

extern "C" {

void* malloc(std::size_t n) { return 记分配(__libc_malloc(n)); }

void* calloc(std::size_t n, std::size_t size) { return 记分配(__libc_calloc(n, size)); }

void* realloc(void* p, std::size_t n) {
  记释放(p);
  return 记分配(__libc_realloc(p, n));
}

void free(void* p) {
  记释放(p);
  __libc_free(p);
}

void* memalign(std::size_t alignment, std::size_t n) { return 记分配(__libc_memalign(alignment, n)); }

void* aligned_alloc(std::size_t alignment, std::size_t n) { return 记分配(__libc_memalign(alignment, n)); }

int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
  void* p = 记分配(__libc_memalign(alignment, n));
  if (p == nullptr) return 12;  // ENOMEM
  *out = p;
  return 0;
}

}  // extern "C"

计数区间::计数区间() {
  次数 = 0;
  当前字节数 = 0;
  峰值 = 0;
  计数中 = true;
}

计数区间::~计数区间() { 计数中 = false; }

std::size_t 计数区间::分配次数() const noexcept { return 次数; }

std::size_t 计数区间::峰值字节数() const noexcept { return 峰值; }
