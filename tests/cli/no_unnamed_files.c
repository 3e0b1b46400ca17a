// Preloaded into hatchlex-egg: the file system has no unnamed files
// (O_TMPFILE), as on a network share, so new files are written under names
// of their own beside their final one.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/syscall.h>
#include <unistd.h>

static int open_unless_unnamed(const char* path, int flags, va_list more)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE))
        mode = va_arg(more, mode_t);
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return (int)syscall(SYS_openat, AT_FDCWD, path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    const int fd = open_unless_unnamed(path, flags, more);
    va_end(more);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    const int fd = open_unless_unnamed(path, flags, more);
    va_end(more);
    return fd;
}
