// trig-tables FILE   writes the source that defines fix64::SinLut and fix64::TanLut
//
// It runs on the build machine, so that no device's math library has a say in the tables.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>

#include "NkLibs/Fix64/fix64.h"

namespace {

using NkLibs::fix64;

constexpr int LAST = fix64::LUT_SIZE - 1;

double Angle(int index) { return index * std::numbers::pi * 0.5 / LAST; }
fix64 Sine(int index) { return std::sin(Angle(index)); }
fix64 Tangent(int index) { return index == LAST ? fix64::max_value() : std::tan(Angle(index)); }

void WriteTable(std::ostream& out, const char* name, fix64 (*entry)(int)) {
  out << "\nconst std::int64_t NkLibs::fix64::" << name << "[LUT_SIZE] = {\n";
  for (int i = 0; i <= LAST; ++i) out << entry(i).RawValue() << ",\n";
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: trig-tables FILE\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Written by tools/tables.\n#include \"NkLibs/Fix64/fix64.h\"\n";
  WriteTable(out, "SinLut", Sine);
  WriteTable(out, "TanLut", Tangent);
  out.close();
  if (!out) std::cerr << "cannot write " << argv[1] << '\n';
  return out ? 0 : 1;
}
