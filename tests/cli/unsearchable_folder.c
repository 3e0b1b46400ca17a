// Preloaded into hatchlex-egg: every folder named "unsearchable" is one the
// user may not search, as root never meets one: a name in it cannot be
// looked up or opened (Permission denied), though the folder itself can.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>

#pragma GCC diagnostic ignored "-Wpedantic"  // dlsym's functions come as object pointers

static int in_unsearchable(const char* path)
{
    return strstr(path, "unsearchable/") != NULL;
}

int lstat(const char* path, struct stat* info)
{
    if (in_unsearchable(path)) {
        errno = EACCES;
        return -1;
    }
    int (*real)(const char*, struct stat*) = (int (*)(const char*, struct stat*))dlsym(RTLD_NEXT, "lstat");
    return real(path, info);
}

int open(const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    const mode_t mode = (flags & (O_CREAT | __O_TMPFILE)) ? va_arg(more, mode_t) : 0;
    va_end(more);
    if (in_unsearchable(path)) {
        errno = EACCES;
        return -1;
    }
    int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    return real(path, flags, mode);
}
