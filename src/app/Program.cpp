#include "app/Program.h"

#include <QCoreApplication>
#include <QThread>

ProgramState Program;

void EndProgram()
{
    Program.Ended = true;
    // Asked to leave with no event loop running, Qt would make the next modal loop
    // return at once instead; start-up looks at Ended before it enters the loop.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}
