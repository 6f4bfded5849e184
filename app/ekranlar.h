#pragma once

// Registers the screens of every subsystem with the screen registry; the program calls it once
// before the main window is built.
void ekranlariKaydet();
