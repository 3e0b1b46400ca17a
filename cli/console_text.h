#pragma once

namespace hatchlex {

// Where standard output or error is a Windows console, the UTF-8 text written
// to std::cout or std::cerr reaches it as characters (WriteConsoleW), so
// every name shows as it is whatever the console's code page; files and
// pipes still get the UTF-8 bytes.
void WriteConsolesAsText();

}  // namespace hatchlex
