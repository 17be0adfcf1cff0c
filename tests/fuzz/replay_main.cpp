// The fuzz targets in the normal build: every file of the corpus directories
// given on the command line is run through the target once, and then a
// thousand inputs made from them by a fixed pseudo-random mutation, so the
// tests replay what the fuzzer found and a little more.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes mutated(Bytes input, std::mt19937& generator) {
  const int changes = 1 + static_cast<int>(generator() % 8);
  for (int i = 0; i < changes; ++i) {
    switch (generator() % 4) {
      case 0:
        if (!input.empty()) input[generator() % input.size()] = static_cast<std::uint8_t>(generator());
        break;
      case 1:
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(generator() % (input.size() + 1)),
                     static_cast<std::uint8_t>(generator()));
        break;
      case 2:
        if (!input.empty()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(generator() % input.size()));
        break;
      default: input.resize(generator() % (input.size() + 64)); break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Bytes> corpus{Bytes{}};
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
    }
  }
  std::mt19937 generator(20260501);
  std::size_t runs = 0;
  for (const Bytes& input : corpus) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  for (int i = 0; i < 1000; ++i) {
    const Bytes input = mutated(corpus[generator() % corpus.size()], generator);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  std::cout << runs << " inputs\n";
  return 0;
}
