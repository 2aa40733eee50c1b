#pragma once

// The settings menu's entries that are switched on or off, or chosen one of
// several, are read with their state: as check boxes and radio buttons, which
// a screen reader says "checked" or "not checked" of. Plain menu entries say
// nothing of a state that is off.
void installChoiceAccess();
