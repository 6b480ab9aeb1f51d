#include "demarrage.h"

#include "etat.h"

bool Main(Etat&) { return true; }
