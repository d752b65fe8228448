// While one exists, no file of this process grows beyond a few kilobytes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace sonavel::test {

class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit full{4096, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }

private:
    rlimit m_usual{};
};

}  // namespace sonavel::test
