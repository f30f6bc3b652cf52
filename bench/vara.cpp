// The yardstick of kavro-solve's start-up: the least a process of its kind
// does, built with the same compiler and flags and linked with the C++
// library alone. It writes its version, or copies the file it is given to
// standard output, and nothing more. bench/proceso.sh measures each run of
// kavro-solve beside it.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
  if (argc < 2 || std::string(argv[1]) == "--version") {
    std::cout << "vara 1\n";
    return 0;
  }
  std::ifstream fichero(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(fichero),
                          std::istreambuf_iterator<char>()};
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return fichero ? 0 : 1;
}
