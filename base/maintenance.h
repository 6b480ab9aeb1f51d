#pragma once
// The two actions that write into the data set.
struct Etat;

// Extends the observation file to one record per plant.
void complete_obs(Etat& etat);
// Reorders the flags 1 to 7 of criterion 25 in every plant record.
void trans_crit(Etat& etat);
