// Preloaded into hatchlex-egg: its first lock of an unpacking marker waits,
// before or after it is taken (HATCHLEX_PAUSE_LOCK=before or after), until
// the test lets it: the program makes the file HATCHLEX_PAUSED and goes on
// once the file HATCHLEX_GO is there. The test puts other unpacks into that
// moment, which is otherwise too short to meet.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

#pragma GCC diagnostic ignored "-Wpedantic"  // dlsym's functions come as object pointers

static int is_marker(int fd)
{
    char self[64];
    char name[4096];
    snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(self, name, sizeof name - 1);
    if (length < 0)
        return 0;
    name[length] = '\0';
    return strstr(name, "/.hatchlex-unpacking") != NULL;
}

static void pause_here(void)
{
    const char* paused = getenv("HATCHLEX_PAUSED");
    const char* go = getenv("HATCHLEX_GO");
    if (!paused || !go)
        return;
    FILE* told = fopen(paused, "w");
    if (told)
        fclose(told);
    // A test that fails lets the program go in the end.
    for (int tick = 0; tick < 3000 && access(go, F_OK) != 0; ++tick)
        usleep(10000);
}

int flock(int fd, int operation)
{
    static int paused = 0;
    int (*real)(int, int) = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
    const char* when = getenv("HATCHLEX_PAUSE_LOCK");
    const int pausing = !paused && when && is_marker(fd);
    if (pausing)
        paused = 1;
    if (pausing && strcmp(when, "before") == 0)
        pause_here();
    const int result = real(fd, operation);
    if (pausing && strcmp(when, "after") == 0)
        pause_here();
    return result;
}
