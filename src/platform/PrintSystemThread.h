#pragma once

class QThreadPool;

// The one thread that talks to the print system: every printer lookup and every hand-over
// to the spooler runs there, one after another, so the windows never wait on a print
// server and the print system's library is used from one thread at a time.
QThreadPool& PrintSystemThread();
