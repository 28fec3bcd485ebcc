#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, files of this process cannot grow past the given size: a write beyond it fails
// as on a full disk (with "File too large"). It binds root too, unlike a read-only folder.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = rlim_t(bytes);
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { release(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return active; }
    void release()
    {
        if (active)
            setrlimit(RLIMIT_FSIZE, &old);
        active = false;
    }

private:
    rlimit old{};
    bool active = false;
};
