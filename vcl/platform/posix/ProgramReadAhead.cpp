// A program started from a CD or a USB stick is read from there. Left to page faults, its pages
// come in the order the start touches them, 128 KB around each, a seek apiece on a disc. Asked for
// as the program begins, the part the start uses comes in one pass while the start goes on; the
// built-in files kept for later (section cold_embedded) and the unwind tables stay unread.
// Linked into each shipped Linux program (cmake/ShippedPrograms.cmake).
#include <elf.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

extern "C" const char __start_cold_embedded[] __attribute__((weak));

namespace {

struct Segments {
  const ElfW(Phdr) * headers;
  size_t count;
  uintptr_t bias;  // where the program's address 0 lies
};

// No headers where the program's place in memory cannot be told.
Segments ThisProgram() {
  const auto* headers = reinterpret_cast<const ElfW(Phdr)*>(getauxval(AT_PHDR));
  const size_t count = getauxval(AT_PHNUM);
  for (size_t i = 0; headers && i < count; ++i) {
    if (headers[i].p_type == PT_PHDR)
      return {headers, count, reinterpret_cast<uintptr_t>(headers) - headers[i].p_vaddr};
  }
  return {nullptr, 0, 0};
}

// The file offset up to which the start reads: the read-only segments, up to the unwind tables'
// index or the cold files, whichever comes first.
uint64_t StartPartEnd(const Segments& program) {
  uint64_t end = 0;
  for (size_t i = 0; i < program.count; ++i) {
    const ElfW(Phdr)& h = program.headers[i];
    if (h.p_type == PT_LOAD && !(h.p_flags & PF_W))
      end = std::max<uint64_t>(end, h.p_offset + h.p_filesz);
  }
  const uintptr_t cold = reinterpret_cast<uintptr_t>(__start_cold_embedded);
  for (size_t i = 0; i < program.count; ++i) {
    const ElfW(Phdr)& h = program.headers[i];
    if (h.p_type == PT_GNU_EH_FRAME) end = std::min<uint64_t>(end, h.p_offset);
    if (h.p_type == PT_LOAD && cold != 0) {
      const uintptr_t at = cold - program.bias;
      if (at >= h.p_vaddr && at < h.p_vaddr + h.p_filesz) {
        end = std::min<uint64_t>(end, at - h.p_vaddr + h.p_offset);
      }
    }
  }
  return end;
}

// Only asks the kernel, which reads in the background.
void ReadStartPartAhead() {
  const Segments program = ThisProgram();
  if (program.headers == nullptr) return;
  const uint64_t end = StartPartEnd(program);
  const uintptr_t page = getauxval(AT_PAGESZ);
  // One request reads at most the device's read-ahead window (the kernel's 128 KB unless lowered)
  // or its largest transfer, whichever is more: asked in pieces of it.
  const uintptr_t piece = 128 * 1024;
  for (size_t i = 0; i < program.count; ++i) {
    const ElfW(Phdr)& h = program.headers[i];
    if (h.p_type != PT_LOAD || (h.p_flags & PF_W) || h.p_offset >= end) continue;
    const uintptr_t first = (program.bias + h.p_vaddr) & ~(page - 1);
    const uintptr_t last =
        program.bias + h.p_vaddr + std::min<uint64_t>(h.p_filesz, end - h.p_offset);
    for (uintptr_t at = first; at < last; at += piece) {
      madvise(reinterpret_cast<void*>(at), std::min(piece, last - at), MADV_WILLNEED);
    }
  }
}

// Called as soon as the loader is done, before any library's constructors: the C library's own
// end of start-up lies at the other end of the code. Nothing here needs the C library set up.
[[gnu::used,
  gnu::section(".preinit_array")]] void (*const readStartPartAhead)() = ReadStartPartAhead;

}  // namespace
