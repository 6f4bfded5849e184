#pragma once

// What the program does after its application object exists: the interaction port, the
// installation folder, the log, the single-instance lock, the login and the main window; returns
// when the program ends. main() and the end-to-end test start the program through it alike.
int programiCalistir();
