// Preloaded into hatchlex-egg: every sync of a folder or a whole file system
// fails, as on a network share that cannot confirm them. With
// HATCHLEX_FILE_SYNC_FAILS set, a file's sync fails too, as on a disk that
// reports a lost write at the sync.
#define _GNU_SOURCE
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

int fsync(int fd)
{
    struct stat info;
    if (getenv("HATCHLEX_FILE_SYNC_FAILS") || (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))) {
        errno = EIO;
        return -1;
    }
    return (int)syscall(SYS_fsync, fd);
}

int syncfs(int fd)
{
    (void)fd;
    errno = EIO;
    return -1;
}
