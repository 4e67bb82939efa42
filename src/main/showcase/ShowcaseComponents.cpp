/*
 * Supplies the showcase's demo content. ProvideData works out a row's rank, name, score and
 * colours from its index alone, so the same index gives the same row whenever it is asked for. The
 * tap counter hooks its button in Awake and rewrites its label after each click. Children are
 * looked up by path, and one that is missing is skipped.
 */
#include "main/showcase/ShowcaseComponents.h"

#include <string>

#include "core/GameObject.h"
#include "layout/ComponentRegistry.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace qx {
namespace {

void SetChildText(engine::GameObject& parent, const char* name, const std::string& text) {
    if (engine::GameObject* o = parent.Find(name))
        if (auto* t = o->GetComponent<engine::Text>()) t->SetText(text);
}

std::string WithThousands(long long n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 999063 gets one at i = 3,
        // giving 999,063. The i > 0 test stops one from leading the number.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

void ShowcaseListSource::ProvideData(engine::GameObject& cell, int index) {
    static const char* const kNames[] = {"하늘", "바다", "별빛", "구름",
                                         "노을", "새벽", "봄비", "단풍"};
    SetChildText(cell, "Badge/Text_rank", std::to_string(index + 1));
    // The eight names repeat with a rising suffix: index 0 gives "하늘 1", index 8 gives "하늘 2".
    SetChildText(cell, "Text_name",
                 std::string(kNames[index % 8]) + " " + std::to_string(index / 8 + 1));
    SetChildText(cell, "Text_score",
                 WithThousands(1000000 - static_cast<long long>(index) * 937) + "점");
    // Alternate row shades, gold, silver and bronze for the top three.
    static const engine::Color kMedals[] = {
        {1, 0.8f, 0.25f, 1}, {0.78f, 0.8f, 0.86f, 1}, {0.85f, 0.55f, 0.35f, 1}};
    // Ranks past the third set a colour too, so a cell used again for a lower row loses its medal.
    if (engine::GameObject* badge = cell.Find("Badge"))
        if (auto* image = badge->GetComponent<engine::Image>())
            image->color = index < 3 ? kMedals[index] : engine::Color{0.36f, 0.42f, 0.62f, 1};
    if (auto* bg = cell.GetComponent<engine::Image>())
        bg->color = index % 2 == 0 ? engine::Color{1, 1, 1, 0.10f} : engine::Color{1, 1, 1, 0.04f};
}

void ShowcaseTapCounter::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.Subscribe(this, [this] {
        ++count;
        SetChildText(gameObject(), "Text_count", "탭 " + std::to_string(count) + "회");
    });
}

void RegisterShowcaseComponents() {
    engine::ComponentRegistry::Register<ShowcaseListSource>("ShowcaseListSource");
    engine::ComponentRegistry::Register<ShowcaseTapCounter>("ShowcaseTapCounter");
}

}  // namespace qx
