#pragma once

#include "rules/stage.h"

#include <QString>

// The wave file of each sound the rules name, by bare name from the working
// folder.
QString soundFile(Sound sound);

// What a sound says, for a player who cannot hear it; empty for the sounds
// that carry no words. The voice is recorded from this very line.
QString soundCaption(Sound sound);
