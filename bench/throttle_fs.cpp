// A read-only FUSE view of a folder that reads as a slow medium does: one request at a time, each
// taking its size over the medium's rate, plus a seek's latency when it does not follow on from
// the previous one (a disc's head moves; a stick's does not, and is given no latency).
//
//   throttle_fs <folder> <mount point> <bytes per second> <seek latency in microseconds>
//
// With THROTTLE_FS_LOG naming a file, each request is written there as a line: the path, its
// offset and size, and "seek" where it paid the latency; to see what a start reads in what order.
//
// It runs in the foreground until the mount point is unmounted. Every open mount starts with an
// empty page cache, so each run of a program from it is a cold one.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::string source;
double bytesPerSecond = 0;
std::chrono::microseconds seekLatency{0};

// The one head of the medium (requests are served one at a time): when it is free again and
// where it stopped.
Clock::time_point headFree;
std::uint64_t headFile = 0;
off_t headOffset = -1;
FILE* requestLog = nullptr;

std::string Source(const char* path) {
  return source + path;
}

// Holds the caller until the medium has delivered size bytes at offset of file.
void Throttle(const char* path, std::uint64_t file, off_t offset, std::size_t size) {
  auto start = std::max(Clock::now(), headFree);
  const bool seek = file != headFile || offset != headOffset;
  if (seek) start += seekLatency;
  if (requestLog) {
    std::fprintf(requestLog, "%s %lld %zu%s\n", path, static_cast<long long>(offset), size,
                 seek ? " seek" : "");
    std::fflush(requestLog);
  }
  headFree = start + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(size / bytesPerSecond));
  headFile = file;
  headOffset = offset + static_cast<off_t>(size);
  std::this_thread::sleep_until(headFree);
}

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
  return lstat(Source(path).c_str(), st) == 0 ? 0 : -errno;
}

int ReadLink(const char* path, char* buffer, std::size_t size) {
  const ssize_t n = readlink(Source(path).c_str(), buffer, size - 1);
  if (n < 0) return -errno;
  buffer[n] = '\0';
  return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
  DIR* dir = opendir(Source(path).c_str());
  if (!dir) return -errno;
  while (const dirent* entry = readdir(dir))
    fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags{});
  closedir(dir);
  return 0;
}

int Open(const char* path, fuse_file_info* fi) {
  if ((fi->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
  const int fd = open(Source(path).c_str(), O_RDONLY);
  if (fd < 0) return -errno;
  fi->fh = static_cast<std::uint64_t>(fd);
  // The medium never changes: what one open read stays cached for the next, as on a real disc.
  fi->keep_cache = 1;
  return 0;
}

int Read(const char* path, char* buffer, std::size_t size, off_t offset, fuse_file_info* fi) {
  const ssize_t n = pread(static_cast<int>(fi->fh), buffer, size, offset);
  if (n < 0) return -errno;
  Throttle(path, fi->fh, offset, static_cast<std::size_t>(n));
  return static_cast<int>(n);
}

int Release(const char*, fuse_file_info* fi) {
  close(static_cast<int>(fi->fh));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <folder> <mount point> <bytes/s> <seek latency us>\n", argv[0]);
    return 2;
  }
  source = argv[1];
  bytesPerSecond = std::atof(argv[3]);
  seekLatency = std::chrono::microseconds(std::atol(argv[4]));
  if (bytesPerSecond <= 0) {
    std::fprintf(stderr, "%s: the rate must be above zero\n", argv[0]);
    return 2;
  }
  if (const char* log = std::getenv("THROTTLE_FS_LOG")) {
    requestLog = std::fopen(log, "a");
    if (!requestLog) {
      std::perror(log);
      return 2;
    }
  }
  fuse_operations operations{};
  operations.getattr = GetAttr;
  operations.readlink = ReadLink;
  operations.readdir = ReadDir;
  operations.open = Open;
  operations.read = Read;
  operations.release = Release;
  // Foreground, one request at a time as the medium serves them, read-only, every process may
  // read (Wine's server too).
  char* args[] = {argv[0], argv[2], const_cast<char*>("-f"), const_cast<char*>("-s"),
                  const_cast<char*>("-oro,allow_other,default_permissions,fsname=throttle_fs")};
  return fuse_main(5, args, &operations, nullptr);
}
