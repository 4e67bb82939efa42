#pragma once

// What the web page shows its browser tests (window.qxTest): the running
// scene, the frame count, whether every save reached IndexedDB, the pauses,
// resumes and back presses the page delivered, the score and pieces of a game, and objects
// of the scene by path with their screen rectangle and text. Exported to the
// page as qx_test_state() and qx_test_find(path), each answering JSON, and
// qx_test_fetch / qx_test_set_pref, which go through the game's own HTTP
// client and preferences.

namespace qx {

// Starts counting what the page's own events became in the game: pauses,
// resumes and presses of the back key. Call once the runtime exists.
void WatchPageEventsForTests();

}  // namespace qx
