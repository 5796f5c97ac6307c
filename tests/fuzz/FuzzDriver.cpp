// A plain driver for the loader target, cheap enough for every test run:
// each corpus file is loaded as it is, then as many broken copies as asked
// for, each with a few deterministic mutations aimed at what breaks loaders
// (numbers at and past the limits of their types, cut and doubled spans,
// stray bytes). The target is a libFuzzer entry point, so a clang build with
// -fsanitize=fuzzer can search further with libFuzzer's engine in place of
// this driver.
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/LoadOne.h"

namespace {

namespace fs = std::filesystem;

const char* const kExtremes[] = {"0",          "-1",         "1e30",         "-1e30",        "1e309",
                                 "2147483648", "-2147483649", "4294967296", "9223372036854775807",
                                 "-9223372036854775808", "18446744073709551616", "0.0000001", "nan", "99999999999"};

// The spans of the document that read as numbers.
std::vector<std::pair<size_t, size_t>> Numbers(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t i = 0; i < text.size();) {
    const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '-' && i + 1 < text.size() &&
                                                                            std::isdigit(static_cast<unsigned char>(text[i + 1])));
    if (!starts) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || std::strchr(".eE+-x", text[end])))
      ++end;
    spans.push_back({i, end - i});
    i = end;
  }
  return spans;
}

void Mutate(std::string& doc, std::mt19937& random) {
  auto pick = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  switch (pick(4)) {
    case 0: {
      const auto numbers = Numbers(doc);
      if (numbers.empty()) break;
      const auto [at, length] = numbers[pick(numbers.size())];
      doc.replace(at, length, kExtremes[pick(std::size(kExtremes))]);
      break;
    }
    case 1:
      if (!doc.empty()) doc.erase(pick(doc.size()), 1 + pick(16));
      break;
    case 2: {
      const size_t at = pick(doc.size() + 1);
      doc.insert(at, 1, static_cast<char>(pick(256)));
      break;
    }
    default:
      if (!doc.empty()) {
        const size_t at = pick(doc.size());
        doc.insert(pick(doc.size() + 1), doc.substr(at, 1 + pick(64)));
      }
  }
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

// usage: loader_fuzz [--runs N] CORPUS_DIR
int main(int argc, char** argv) {
  int runs = 100;
  std::string corpus;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--runs" && i + 1 < argc)
      runs = std::atoi(argv[++i]);
    else
      corpus = argv[i];
  }
  if (corpus.empty() || !fs::is_directory(corpus)) {
    std::fprintf(stderr, "usage: loader_fuzz [--runs N] CORPUS_DIR\n");
    return 2;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(corpus))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (size_t f = 0; f < files.size(); ++f) {
    std::ifstream in(files[f], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string input = buffer.str();
    const size_t body = input.find('\n') + 1;
    Run(input);
    std::mt19937 random(static_cast<unsigned>(f + 1));
    for (int r = 0; r < runs; ++r) {
      std::string doc = input.substr(body);
      for (int m = 0, count = 1 + r % 3; m < count; ++m) Mutate(doc, random);
      Run(input.substr(0, body) + doc);
    }
  }
  std::printf("%zu corpus files, %d broken copies of each, loaded without a fault\n", files.size(), runs);
  return 0;
}
