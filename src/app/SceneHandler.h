#pragma once

#include <functional>
#include <string>

#include "app/SceneList.h"
#include "core/Component.h"
#include "core/Object.h"
#include "routine/Routine.h"

namespace engine {
class GameObject;
}

namespace qx {

struct GameInProgress;

// The one way screens change scene. It keeps which scene was last asked for,
// records the choices a change means (the place entered, the puzzle started),
// loads in the background behind a loading cover, and logs screen views.
// A scene that cannot be opened leaves the player where they were, with a
// short message.
class SceneHandler : public engine::Component {
  public:
    static inline SceneHandler* sceneHandler = nullptr;
    static inline SceneList currScene = SceneList::Init;
    // While it answers true a tutorial runs; finishTutorial ends it.
    static inline std::function<bool()> tutorialRunning;
    static inline std::function<void()> finishTutorial;

    static void LoadScene(const std::string& sceneName, std::function<void()> callback = {});
    static void LoadScene_lobby();
    static void LoadScene_place(int placeNum);
    static void LoadScene_currPlace();
    // A new game on the level; it abandons the game kept in progress.
    static void LoadScene_puzzle(int puzzleLevel);
    // Goes on with the game kept in progress.
    static void LoadScene_resumeGame(const GameInProgress& game);
    static void LoadScene_puzzle_place();
    static void LoadScene_puzzle_rank();
    static void LoadScene_rank();
    static void LoadScene_store();
    static void LoadScene_PlaceList();
    // Leaves a game (given up when it is still in progress).
    static void LoadScene_backFromPuzzle(int type);
    // Starts the puzzle again from the screen showing: the place's puzzle from
    // the home, the ranking game from the ranking, the same kind from a puzzle.
    static void ReplayPuzzle();

    static void ResetForTest();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void Load(SceneList scene);
    engine::Routine LoadScene_async(std::string sceneName, std::function<void()> callback);
    engine::Routine StartVerifiedGame(int puzzleLevel);
    void ShowCover(bool shown);

    engine::Ref<engine::GameObject> cover_;
};

}  // namespace qx
