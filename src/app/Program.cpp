#include "app/Program.h"

#include <QCoreApplication>

ProgramState Program;

void EndProgram()
{
    Program.Ended = true;
    QCoreApplication::exit(0);
}
