#pragma once

// The program as a whole, as its windows see it.
struct ProgramState {
    // Another copy of the program was already running when this one started; set once,
    // before the first window loads.
    bool PrevInstance = false;
    // EndProgram has run.
    bool Ended = false;
};

extern ProgramState Program;

// Ends the program at once: leaves the event loop, or keeps start-up from entering it.
// No window's unload runs, so nothing is saved.
void EndProgram();
