// A read-only FUSE view of a folder that reads as a slow medium does: one request at a time, each
// taking its size over the medium's rate, plus a seek's latency when it does not follow on from
// the previous one (a disc's head moves; a stick's does not, and is given no latency).
//
//   throttle_fs <folder> <mount point> <bytes per second> <seek latency in microseconds>
//
// With THROTTLE_FS_LOG naming a file, each request is written there as a line: the path, its
// offset and size, and "seek" where it paid the latency; to see what a start reads in what order.
//
// With THROTTLE_FS_DISC naming a map of a disc ("<2 KB block> <path>" a line, the path from the
// folder's root, as xorriso's report_lba gives a disc image's files), the head follows the disc
// instead of each file: a request follows on where it starts at most 64 KB after the previous
// one ended on the disc (a drive reads on over the gap, at its rate), whichever file it is in.
// Files not in the map keep one place of their own each.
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
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::string source;
double bytesPerSecond = 0;
std::chrono::microseconds seekLatency{0};

// Where a request lies: on the disc (place 0) where the map places its file, else in its file
// (the file's handle as its place).
struct Place {
  std::uint64_t place;
  std::uint64_t at;
};
std::map<std::string, std::uint64_t> discStart;  // the first byte of each mapped file on the disc
constexpr std::uint64_t kReadOn = 64 * 1024;

Place PlaceOf(const char* path, std::uint64_t file, off_t offset) {
  const auto mapped = discStart.find(path);
  if (mapped == discStart.end()) return {file + 1, static_cast<std::uint64_t>(offset)};
  return {0, mapped->second + static_cast<std::uint64_t>(offset)};
}

// The one head of the medium (requests are served one at a time): when it is free again and
// where it stopped.
Clock::time_point headFree;
Place head{~std::uint64_t{0}, 0};
FILE* requestLog = nullptr;

std::string Source(const char* path) {
  return source + path;
}

// Holds the caller until the medium has delivered size bytes at offset of file.
void Throttle(const char* path, std::uint64_t file, off_t offset, std::size_t size) {
  auto start = std::max(Clock::now(), headFree);
  const Place place = PlaceOf(path, file, offset);
  // Over the disc a drive reads on across a short gap; within one file, only from where it was.
  const std::uint64_t reach = place.place == 0 ? kReadOn : 0;
  const bool seek = place.place != head.place || place.at < head.at || place.at - head.at > reach;
  std::uint64_t bytes = size;
  if (seek)
    start += seekLatency;
  else
    bytes += place.at - head.at;
  if (requestLog) {
    std::fprintf(requestLog, "%s %lld %zu%s\n", path, static_cast<long long>(offset), size,
                 seek ? " seek" : "");
    std::fflush(requestLog);
  }
  headFree = start + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(bytes / bytesPerSecond));
  head = {place.place, place.at + size};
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
  if (const char* map = std::getenv("THROTTLE_FS_DISC")) {
    std::ifstream lines(map);
    if (!lines) {
      std::perror(map);
      return 2;
    }
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::uint64_t block = 0;
      std::string path;
      if (fields >> block && std::getline(fields >> std::ws, path)) discStart[path] = block * 2048;
    }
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
