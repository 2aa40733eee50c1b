#pragma once

class QLockFile;

// One game per play folder: two games there would each load the memo, and
// the second to save would wipe out the notes of the first.
//
// Takes the lock for this game, or tells the player that a game is already
// running in this folder and returns false. A lock left behind by a game that
// crashed does not count. Where no lock can be made at all (a read-only
// folder, which cannot keep a memo either), the game goes on without one.
bool claimPlayFolder(QLockFile &lock);
