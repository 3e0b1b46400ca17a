// Preloaded into hatchlex-egg: each copy between files moves at most 1 MiB
// and takes 25 ms first, so that a make of 64 MiB takes more than a second
// however fast the disk, and its progress line shows.
#define _GNU_SOURCE
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

ssize_t copy_file_range(int in, off64_t* in_offset, int out, off64_t* out_offset, size_t count, unsigned flags)
{
    const struct timespec pause = {0, 25 * 1000 * 1000};
    nanosleep(&pause, NULL);
    const size_t step = (size_t)1 << 20;
    return (ssize_t)syscall(SYS_copy_file_range, in, in_offset, out, out_offset, count < step ? count : step, flags);
}
