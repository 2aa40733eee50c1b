#pragma once

#include <QString>

// The lock file that says a game plays in its folder. The game makes it and
// keeps it locked with flock() for its whole life: that lock, not what the
// file says, tells a running game from a file that was left behind. It goes
// with unlock() and with this object.
class PlayFolderLock
{
public:
    enum class Result : quint8 {
        Locked,
        AlreadyThere,  // something stands at the file's place, or came there meanwhile
        CannotWrite,   // the folder cannot be written, or the disk is full
    };

    explicit PlayFolderLock(const QString &fileName);
    ~PlayFolderLock();
    PlayFolderLock(const PlayFolderLock &) = delete;
    PlayFolderLock &operator=(const PlayFolderLock &) = delete;

    // The whole path, as the folder was when the lock was made.
    QString fileName() const { return m_fileName; }
    bool isLocked() const { return m_fd >= 0; }
    // Makes the file where nothing stands yet; never takes over one that does.
    Result tryLock();
    void unlock();

private:
    QString m_fileName;
    int m_fd = -1;
};

// One game per play folder: two games there would each load the memo, and
// the second to save would wipe out the notes of the first.
//
// Takes the lock for this game, or tells the player in a box why not and
// returns false: a game already plays in this folder; the lock names another
// computer that shares the folder, and may be playing there; it is another
// player's, who may be playing, and this one cannot read it; or something
// that cannot simply be removed stands in its place. The box names the file
// in the last three cases, so the player knows what to delete.
//
// A lock that no running game on this machine holds is taken over, whatever
// is left of it: a crashed or killed game's, an empty or garbled file (a
// power cut, a full disk), a link, a pipe, an empty folder. Where no lock can
// be made at all (a folder the player cannot write, which cannot keep a
// memo either), a box says so and the game goes on without one.
bool claimPlayFolder(PlayFolderLock &lock);
