#include "platform/PrinterLookup.h"

#include "platform/CupsQueue.h"
#include "platform/PrintSystemThread.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

// The least time between two questions to the print system.
constexpr qint64 MinimumIntervalMs = 3000;
// How long the print system may take to answer at all.
constexpr int AnswerPatienceMs = 2000;

bool samePage(const Printer& a, const Printer& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height();
}

} // namespace

PrinterLookup::PrinterLookup(Source source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_printer(Printer::DefaultNotYetKnown())
{
    connect(&m_answer, &QFutureWatcherBase::finished, this, &PrinterLookup::takeAnswer);
}

PrinterLookup::PrinterLookup(const Printer& printer, QObject* parent)
    : QObject(parent)
    , m_printer(printer)
    , m_answered(true)
{}

PrinterLookup::~PrinterLookup() = default;

void PrinterLookup::refresh()
{
    if (!m_source || m_answer.isRunning() ||
        (m_sinceAsked.isValid() && !m_sinceAsked.hasExpired(MinimumIntervalMs))) {
        return;
    }
    ask();
}

void PrinterLookup::askAgain()
{
    if (m_source) {
        ask();
    }
}

void PrinterLookup::ask()
{
    m_sinceAsked.start();
    m_answer.setFuture(QtConcurrent::run(&PrintSystemThread(), m_source));
}

void PrinterLookup::takeAnswer()
{
    const QFuture<std::optional<Printer>> future = m_answer.future();
    if (future.resultCount() == 0 || !future.result()) {
        return;
    }
    const bool changed = !samePage(m_printer, *future.result());
    m_printer = *future.result();
    m_answered = true;
    if (changed) {
        Q_EMIT pageChanged();
    }
}

std::optional<Printer> LookUpDefaultPrinter()
{
    return LookUpPrinter({});
}

std::optional<Printer> LookUpPrinter(const PrinterChoice& choice)
{
    if (!SpoolerResponds(AnswerPatienceMs)) {
        return std::nullopt;
    }
    return Printer::Chosen(choice);
}
