// A Linux program for the shell test: leaves "<the path it was started by>.ran" beside itself,
// holding that path, then ends.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 1) return 1;
  std::ofstream(std::string(argv[0]) + ".ran") << argv[0];
  return 0;
}
