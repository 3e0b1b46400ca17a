#include "startup.h"

int main(int argc, char** argv)
{
    return hatchlex::RunHatchlex(argc, argv);
}
