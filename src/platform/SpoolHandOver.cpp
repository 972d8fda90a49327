#include "platform/SpoolHandOver.h"

#include "platform/PrintSystemThread.h"

#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace {

// What the print system's thread is given beyond the deadline to say how the hand-over
// ended, before the window counts it as failed.
constexpr int ReportGraceMs = 2000;

} // namespace

// Between the window and the print system's thread: the page, until one of them takes it.
struct SpoolHandOver::Shared {
    QMutex mutex;
    std::optional<SpoolJob> job;
};

SpoolHandOver::SpoolHandOver(SpoolJob job, QDeadlineTimer deadline, QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->job.emplace(std::move(job));
    connect(&m_handOver, &QFutureWatcherBase::finished, this,
            [this] { finish(m_handOver.future().result()); });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &SpoolHandOver::giveUp);
    m_deadline.start(static_cast<int>(deadline.remainingTime()) + ReportGraceMs);
    m_handOver.setFuture(QtConcurrent::run(&PrintSystemThread(), [shared = m_shared, deadline] {
        std::optional<SpoolJob> page;
        {
            const QMutexLocker lock(&shared->mutex);
            if (shared->job) {
                page.emplace(std::move(*shared->job));
                shared->job.reset();
            }
        }
        // Nothing to hand over when the window gave up first; nobody waits for the answer.
        return page ? page->HandOver(deadline) : QString();
    }));
}

SpoolHandOver::~SpoolHandOver()
{
    // A page still waiting its turn goes with the window.
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->job.reset();
}

void SpoolHandOver::giveUp()
{
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->job.reset();
    }
    finish(tr("the print spooler did not answer in time"));
}

void SpoolHandOver::finish(const QString& error)
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_deadline.stop();
    m_error = error;
    Q_EMIT finished();
}
