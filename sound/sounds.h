#pragma once

#include "rules/stage.h"

#include <QString>

// The wave file of each sound the rules name, by bare name from the working
// folder.
QString soundFile(Sound sound);
