#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using FontId = std::uint16_t;

// A font face known by its resource path, with the files of its regular and (if
// it has one) bold weight. Sizes are chosen per text; the backends open the
// file at the sizes they meet.
class Font {
  public:
    Font(std::string name, std::string regularFile, std::string boldFile);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::shared_ptr<Font> Create(std::string name, std::string regularFile,
                                        std::string boldFile = {});
    static std::shared_ptr<Font> Find(FontId id);

    FontId id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& regularFile() const { return regularFile_; }
    // Bold file, or empty: the backend then emboldens the regular face.
    const std::string& boldFile() const { return boldFile_; }

  private:
    FontId id_;
    std::string name_;
    std::string regularFile_;
    std::string boldFile_;
};

struct LineMetrics {
    float ascent = 0;      // baseline below the top of the line, pixels
    float descent = 0;     // below the baseline, pixels (positive)
    float lineHeight = 0;  // distance between baselines at line spacing 1
};

// Measures text for layout. The window and snapshot backends install one that
// asks the real font; without a backend an estimate is used, which is enough for
// layout tests and keeps them independent of font files.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual float Width(const Font& font, float pixelSize, bool bold, std::string_view utf8) = 0;
    virtual LineMetrics Line(const Font& font, float pixelSize, bool bold) = 0;

    static FontMetrics& Current();
    // Null restores the estimate.
    static void Install(std::shared_ptr<FontMetrics> metrics);
    // Changes with every Install, so cached layouts know to redo themselves.
    static unsigned generation();
};

// The estimate: Hangul and CJK one em wide, other characters half an em.
class EstimatedFontMetrics final : public FontMetrics {
  public:
    float Width(const Font& font, float pixelSize, bool bold, std::string_view utf8) override;
    LineMetrics Line(const Font& font, float pixelSize, bool bold) override;
};

}  // namespace engine
