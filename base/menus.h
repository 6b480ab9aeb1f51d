#pragma once
// The command dispatcher of the main window's menus and its deferred command.
#include <QString>

struct Etat;

// Runs the command of a menu entry: its group (1..5, 11, 12) and index.
void exec_menu(Etat& etat, int menu, qint16 index);
// Stores a command ("cherch" or "quest") to run 10 ms later.
void diff_cmd(Etat& etat, const QString& cmd);
// The deferred-command timer's tick.
void ztimer_Timer(Etat& etat);
