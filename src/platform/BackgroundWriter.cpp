#include "platform/BackgroundWriter.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace BackgroundWriter {

namespace {
class Writer {
  public:
    static Writer& instance()
    {
        static Writer writer;
        return writer;
    }

    void post(std::function<void()> job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
            // Quitting waits for the files, while the application still stands.
            if (QCoreApplication::instance()) qAddPostRoutine(&BackgroundWriter::wait);
        }
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    ~Writer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            wake_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
    }

  private:
    Writer() = default;

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // The queue is emptied before the thread ends, so no write is lost.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            job = nullptr; // lets go of what it held before anyone is told
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
} // namespace

void post(std::function<void()> job)
{
    Writer::instance().post(std::move(job));
}

void wait()
{
    Writer::instance().wait();
}

void replaceFile(const QString& path, std::function<QByteArray()> make)
{
    post([path, make = std::move(make)] {
        const QByteArray bytes = make();
        QSaveFile file(path);
        // The explicit flush matters: commit() does not heed a write that the
        // disk cut short, and would swap the cut-off file in.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush() || !file.commit())
            file.cancelWriting();
    });
}

} // namespace BackgroundWriter
