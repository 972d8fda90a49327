#include "platform/PrintSystemThread.h"

#include <QThreadPool>

QThreadPool& PrintSystemThread()
{
    // Never destroyed: a pool's destructor waits for its work, and a print server that
    // takes the connection and never replies would hold the program's exit for minutes.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return *pool;
}
