// Preloaded into hatchlex-egg: the program dies, as in a crash or a power
// cut, the moment a file is to take the name father.gen, after mother.gen
// has taken its own.
#define _GNU_SOURCE
#pragma GCC diagnostic ignored "-Wpedantic"  // dlsym's functions come as object pointers
#include <dlfcn.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

static void die_before_father(const char* name)
{
    const char* slash = strrchr(name, '/');
    if (strcmp(slash ? slash + 1 : name, "father.gen") == 0)
        kill(getpid(), SIGKILL);
}

int rename(const char* from, const char* to)
{
    die_before_father(to);
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    return real(from, to);
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags)
{
    die_before_father(to);
    int (*real)(int, const char*, int, const char*, unsigned)
        = (int (*)(int, const char*, int, const char*, unsigned))dlsym(RTLD_NEXT, "renameat2");
    return real(from_folder, from, to_folder, to, flags);
}

int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags)
{
    die_before_father(to);
    int (*real)(int, const char*, int, const char*, int) = (int (*)(int, const char*, int, const char*, int))dlsym(
        RTLD_NEXT, "linkat");
    return real(from_folder, from, to_folder, to, flags);
}
