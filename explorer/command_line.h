#pragma once

#include <string>
#include <vector>

namespace hatchlex {

// The command line that hands program the files, each quoted as programs
// read their arguments back (CommandLineToArgvW, the C runtime).
std::wstring CommandLine(const std::wstring& program, const std::vector<std::wstring>& files);

}  // namespace hatchlex
