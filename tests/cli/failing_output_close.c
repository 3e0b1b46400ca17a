// Preloaded into hatchlex-egg or hatchlex: the close of standard output
// fails, as on a network file system that tells of a write it could not make
// only then. The descriptor is closed all the same.
#define _GNU_SOURCE
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

int close(int fd)
{
    const long closed = syscall(SYS_close, fd);
    if (fd == STDOUT_FILENO && closed == 0) {
        errno = EIO;
        return -1;
    }
    return (int)closed;
}
