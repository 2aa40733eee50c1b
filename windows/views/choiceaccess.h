#pragma once

// The settings menu's entries that are switched on or off, or chosen one of
// several, are read with their state, on or off, after their name. Plain
// menu entries say nothing of a state that is off.
void installChoiceAccess();
