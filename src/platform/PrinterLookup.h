#pragma once

#include "platform/Printer.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <optional>

// The printer the preview is drawn for, known without waiting on the print system: the
// question goes to the print system's thread and the last answer serves meanwhile. Before
// the first answer that is the default printer on the locale's paper.
class PrinterLookup final : public QObject {
    Q_OBJECT

public:
    // Finds the printer; nothing when the print system did not answer. Runs on the print
    // system's thread, so it holds only values.
    using Source = std::function<std::optional<Printer>()>;

    explicit PrinterLookup(Source source, QObject* parent = nullptr);
    // Always this printer: there is nothing to look up.
    explicit PrinterLookup(const Printer& printer, QObject* parent = nullptr);
    ~PrinterLookup() override;
    Q_DISABLE_COPY_MOVE(PrinterLookup)

    // The last known printer.
    const Printer& printer() const { return m_printer; }
    bool hasAnswered() const { return m_answered; }

    // Asks again, unless a question is under way or the last one was asked less than a few
    // seconds ago.
    void refresh();
    // Asks again at once, as after the user chose another printer.
    void askAgain();

Q_SIGNALS:
    // An answer whose sheet differs from the last known one.
    void pageChanged();

private:
    void ask();
    void takeAnswer();

    Source m_source;
    Printer m_printer;
    bool m_answered = false;
    QElapsedTimer m_sinceAsked;
    QFutureWatcher<std::optional<Printer>> m_answer;
};

// The system's default printer, or nothing when the print system does not answer within a
// couple of seconds: a server that takes the connection and never replies would hold every
// question for minutes.
std::optional<Printer> LookUpDefaultPrinter();
// The same for the printer the user chose, falling back to the default printer.
std::optional<Printer> LookUpPrinter(const PrinterChoice& choice);
