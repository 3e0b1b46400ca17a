#include <iostream>

#include "cli/egg_tool.h"
#include "cli/program_arguments.h"

int main(int argc, char** argv)
{
    return hatchlex::RunEggTool(hatchlex::ProgramArguments(argc, argv), std::cout, std::cerr);
}
