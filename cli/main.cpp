#include <clocale>
#include <iostream>

#ifdef _WIN32
#include "cli/console_text.h"
#endif
#include "cli/egg_tool.h"
#include "cli/interruption.h"
#include "cli/program_arguments.h"

int main(int argc, char** argv)
{
    // Nothing here writes through C's streams: C++'s then need not keep in step with them.
    std::ios::sync_with_stdio(false);
    // The progress line measures its letters as the terminal's locale does.
    std::setlocale(LC_CTYPE, "");
#ifdef _WIN32
    hatchlex::WriteConsolesAsText();
#endif
    const int status = hatchlex::RunEggTool(hatchlex::ProgramArguments(argc, argv), std::cout, std::cerr);
    hatchlex::EndAsInterrupted(status);
    return status;
}
