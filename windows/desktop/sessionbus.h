#pragma once

// Without a session bus in the environment, Qt's D-Bus library would start a
// bus of its own through dbus-launch on every start (autolaunch) for the
// accessibility bridge, and that daemon outlives the game. No screen reader
// listens on a bus made that way, so the game goes without one instead. A bus
// the session has (DBUS_SESSION_BUS_ADDRESS, or the user bus in
// XDG_RUNTIME_DIR that libdbus finds by itself) is used as before, once it
// has answered: a bus that takes the connection and then says nothing (a
// stuck daemon, a proxy whose other end is gone) would hold the game in
// libdbus, before its window and deaf to SIGTERM, for good. The game goes
// without such a bus too, with one line on stderr. Call before the
// application object is made.
void keepToTheSessionBus();
