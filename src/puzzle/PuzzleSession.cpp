/*
 * Builds the game's services from the static launch settings and hands them to the GameScript on
 * the same object. Scaling comes first because its ratio travels with the services; launch and
 * wire must be set before Awake runs.
 */
#include "puzzle/PuzzleSession.h"

#include <cstdint>
#include <memory>
#include <random>

#include "core/GameObject.h"
#include "core/Runtime.h"
#include "puzzle/GameScript.h"
#include "puzzle/InGameResources.h"
#include "puzzle/PuzzleScale.h"
#include "puzzle/generator/RandomSource.h"
#include "ui/Image.h"

namespace qx {

void PuzzleSession::Awake() {
    if (InGameResources::dic_blockColor_default.empty()) InGameResources::InitDefaultResource();

    float ratio = PuzzleScale::kDefaultRatio;
    if (auto* scale = gameObject().GetComponent<PuzzleScale>()) ratio = scale->CalcRatio();

    if (engine::GameObject* bg = engine::Runtime::Current().scene().Find("Canvas_bg/bg"))
        if (auto* image = bg->GetComponent<engine::Image>())
            image->sprite = InGameResources::GetSprite_PuzzleBackground();

    auto* game = gameObject().GetComponent<GameScript>();
    if (!game) return;
    GameServices services;
    services.currPuzzleLevel = launch.level;
    services.screenRatio = ratio;
    if (launch.inlineLevel) {
        // The lambda holds its own copy, so resetting launch later cannot change the level. With
        // key 5, a lookup of 6 returns false and leaves out untouched.
        LevelDef level = *launch.inlineLevel;
        const int key = launch.level;
        services.findLevel = [level, key](int wanted, LevelDef& out) {
            if (wanted != key) return false;
            out = level;
            return true;
        };
    }
    // Shared so that copies of the std::function advance one generator instead of repeating the
    // same draws.
    auto rng = std::make_shared<std::mt19937>(
        launch.randomSeed != 0 ? static_cast<unsigned>(launch.randomSeed) : std::random_device{}());
    services.randomRange = [rng](int min, int max) {
        // Both ends are included: (1, 7) can give 7.
        return std::uniform_int_distribution<int>(min, max)(*rng);
    };
    if (launch.randomSeed != 0)
        services.generatorRandom =
            std::make_shared<SeededRandomSource>(static_cast<std::uint64_t>(launch.randomSeed));
    services.seed = launch.seed;
    services.resume = launch.resume;
    // Runs after the defaults are set, so the wiring can replace them.
    if (wire && !launch.inlineLevel) wire(services, gameObject());
    game->Configure(std::move(services));
}

}  // namespace qx
