#pragma once

// The command-line mode: `tarvik --print-to-file FILE.pdf [options]` prints the page the
// Print button would print into a PDF file, with no window, display, printer, settings
// file, splash or single-instance lock. Returns the process's exit code: 0 done, 1 the
// file could not be written, 2 bad arguments.
int RunCommandLine(int argc, char* argv[]);

// Whether the arguments ask for the command-line mode: one of them is one of its options
// (as "--name", "-name", or either with "=value"). Any other argument, such as Qt's own
// "-style fusion", is left to the window.
bool IsCommandLine(int argc, const char* const argv[]);
