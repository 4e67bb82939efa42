/*
 * Gives fonts numeric ids that can be looked up again, and supplies the text measurer that layout
 * uses. The registry holds fonts weakly, so a font lives only as long as someone else keeps it.
 * Installing a measurer replaces the built-in estimate and raises the generation, which tells
 * holders of cached layouts to measure again.
 */
#include "render/Font.h"

#include <unordered_map>

#include "ui/Utf8.h"

namespace engine {
namespace {

std::unordered_map<FontId, std::weak_ptr<Font>>& Registry() {
    static std::unordered_map<FontId, std::weak_ptr<Font>> registry;
    return registry;
}
FontId gNextFontId = 1;

std::shared_ptr<FontMetrics>& Installed() {
    static std::shared_ptr<FontMetrics> metrics;
    return metrics;
}

}  // namespace

Font::Font(std::string name, std::string regularFile, std::string boldFile)
    : id_(gNextFontId++),
      name_(std::move(name)),
      regularFile_(std::move(regularFile)),
      boldFile_(std::move(boldFile)) {}

Font::~Font() {
    Registry().erase(id_);
}

std::shared_ptr<Font> Font::Create(std::string name, std::string regularFile,
                                   std::string boldFile) {
    auto font =
        std::make_shared<Font>(std::move(name), std::move(regularFile), std::move(boldFile));
    // Registration happens here and not in the constructor, so Find knows only fonts made through
    // Create.
    Registry()[font->id()] = font;
    return font;
}

std::shared_ptr<Font> Font::Find(FontId id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second.lock();
}

FontMetrics& FontMetrics::Current() {
    static EstimatedFontMetrics estimate;
    auto& installed = Installed();
    // The reference is to the installed object itself, so it must not be kept across an Install.
    return installed ? *installed : static_cast<FontMetrics&>(estimate);
}

namespace {
unsigned gMetricsGeneration = 1;
}

void FontMetrics::Install(std::shared_ptr<FontMetrics> metrics) {
    Installed() = std::move(metrics);
    ++gMetricsGeneration;
}

unsigned FontMetrics::generation() {
    return gMetricsGeneration;
}

// Two narrow letters at 20 pixels measure 10 + 10 = 20, or 21 in bold.
float EstimatedFontMetrics::Width(const Font&, float pixelSize, bool bold, std::string_view utf8) {
    float width = 0;
    Utf8Reader reader(utf8);
    char32_t c;
    while (reader.Next(c)) width += IsWideCharacter(c) ? pixelSize : pixelSize * 0.5f;
    return bold ? width * 1.05f : width;
}

LineMetrics EstimatedFontMetrics::Line(const Font&, float pixelSize, bool) {
    // Ascent and descent add up to the line height, so estimated lines touch without a gap.
    return {pixelSize * 0.9f, pixelSize * 0.25f, pixelSize * 1.15f};
}

}  // namespace engine
