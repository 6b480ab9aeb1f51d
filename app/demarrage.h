#pragma once
struct Etat;
// The program's entry: brings every part into its starting state and shows
// the main window. Returns false when start-up ended the program.
bool Main(Etat& etat);
