#pragma once

// Makes the picture area one a screen reader can walk: its children are its
// stops, in the order the keys take them, each a button named by what it
// shows and pressed or double-clicked like the keys press it. Installed once
// by whoever makes the main window, before the area is asked for.
void installPictureAccess();
