#pragma once

class QLockFile;

// One game per play folder: two games there would each load the memo, and
// the second to save would wipe out the notes of the first.
//
// Takes the lock for this game, or tells the player in a box why not and
// returns false: a game already plays in this folder; the lock names another
// computer that shares the folder, and may be playing there; or something
// that cannot simply be removed stands in its place. The box names the file
// in the last two cases, so the player knows what to delete.
//
// A lock that no running game on this machine holds is taken over, whatever
// is left of it: a crashed or killed game's, an empty or garbled file (a
// power cut, a full disk), a link, a pipe, an empty folder. Where no lock can
// be made at all (a folder the player cannot write, which cannot keep a
// memo either), a box says so and the game goes on without one.
bool claimPlayFolder(QLockFile &lock);
