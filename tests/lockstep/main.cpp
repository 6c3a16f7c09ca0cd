// lockstep-eval         reads lines "Op arguments" and prints a line of results for each
// lockstep-eval TABLE   checks the lines "Op arguments = results" of a file, in which # begins a comment line
//
// Every compiler and processor must give the same results. That of an overflow error is "overflow".
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/lockstep/Operation.h"

namespace NkLockstep {
namespace {

std::string Evaluate(const std::string& call) try {
  std::istringstream in(call);
  const auto operation = Operations().find(Read<std::string>(in));
  if (operation == Operations().end()) throw std::invalid_argument("there is no such operation");
  Results results;
  operation->second.run(in, results);
  return results.line;
} catch (const std::overflow_error&) {
  return "overflow";
} catch (const std::exception& error) {
  return std::string("error: ") + error.what();
}

bool Answer(std::istream& calls) {
  bool understood = true;
  for (std::string call; std::getline(calls, call);) {
    const std::string results = Evaluate(call);
    understood &= !results.starts_with("error: ");
    std::cout << results << '\n';
  }
  return understood;
}

bool Check(const char* path) {
  std::ifstream table(path);
  int checked = 0, wrong = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::string call = line.substr(0, line.find(" = "));
    const std::string results = Evaluate(call);
    ++checked;
    if (call + " = " + results == line) continue;
    ++wrong;
    std::cout << line << "\n  but got " << results << '\n';
  }
  std::cout << path << ": " << wrong << " of " << checked << " lines differ\n";
  return checked > 0 && wrong == 0;
}

}  // namespace
}  // namespace NkLockstep

int main(int argc, char** argv) {
  return (argc > 1 ? NkLockstep::Check(argv[1]) : NkLockstep::Answer(std::cin)) ? 0 : 1;
}
