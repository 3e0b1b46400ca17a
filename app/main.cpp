/*
 * Hands the arguments to runHatchlex() and returns its exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv)
{
    return hatchlex::runHatchlex(argc, argv);
}
