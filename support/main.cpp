// The medium author's tool: checks a medium, previews its pages, builds its disc image.
#include <iostream>

#include "support/Commands.h"

int main(int argc, char** argv) {
  return RunSupport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
