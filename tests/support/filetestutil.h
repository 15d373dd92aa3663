#pragma once
// File helpers for the file-format tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zptest {

inline bool writeRaw(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline QByteArray readRaw(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds the process's file size limit low while it lives, so writes fail.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = m_old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old;
    void (*m_oldHandler)(int);
};

// A FIFO at path while it lives. Whoever blocks in open() on it for reading
// is let go at once (a writer opens and closes it) and counted, so a test
// shows the block instead of hanging on it.
class FifoTrap
{
public:
    explicit FifoTrap(const QString &path) : m_path(QFile::encodeName(path))
    {
        ::unlink(m_path.constData());
        m_ok = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_ok)
            m_thread = std::thread([this] { watch(); });
    }
    ~FifoTrap()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::unlink(m_path.constData());
    }
    FifoTrap(const FifoTrap &) = delete;
    FifoTrap &operator=(const FifoTrap &) = delete;
    bool ok() const { return m_ok; }
    int readersFreed() const { return m_freed; }
    // Waits until the watch has looked at the FIFO twice more: a reader that
    // still held it open when this was called has been counted by then.
    bool waitForLooks(int timeoutMs = 10000) const
    {
        const int until = m_looks + 2;
        for (int waited = 0; m_looks < until; waited += 5) {
            if (waited >= timeoutMs)
                return false;
            ::usleep(5000);
        }
        return true;
    }

private:
    void watch()
    {
        while (!m_stop) {
            // Succeeds only while a reader has the FIFO open (or waits in open()).
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++m_freed;
                ::close(fd);
            }
            ++m_looks;
            ::usleep(10000);
        }
    }
    QByteArray m_path;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_freed{0};
    std::atomic<int> m_looks{0};
    std::thread m_thread;
};

} // namespace zptest
