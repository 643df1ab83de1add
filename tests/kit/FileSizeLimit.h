// Files that may not grow beyond a number of bytes while it lives, as under `ulimit -f`; a program started
// meanwhile keeps the limit. A write beyond it fails with EFBIG, or raises SIGXFSZ unless that is ignored.
#pragma once

#include <sys/resource.h>

namespace vg::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

}  // namespace vg::test
