#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Math.h"
#include "platform/Image.h"

namespace qx {

// A picture a record shows: either a built-in one that the engine loads by its
// resource path, or pixels decoded from a downloaded file. Records hold it
// through a shared pointer; null means "no picture".
struct Picture {
    std::string resourcePath;  // built-in pictures ("Item/Profile/001")
    std::string filePath;      // decoded ones: the file they came from
    std::shared_ptr<const platform::Image> image;
    float pixelsPerUnit = 100;
    engine::Vec2 pivot{0.5f, 0.5f};

    int width() const { return image ? image->width : 0; }
    int height() const { return image ? image->height : 0; }
};

using PictureRef = std::shared_ptr<const Picture>;

// The built-in pictures. Which resource paths exist is the engine's knowledge:
// it installs a query when its resources are loaded; until then every path counts.
class BuiltInPictures {
  public:
    using ExistsQuery = std::function<bool(const std::string& resourcePath)>;

    // The picture at `resourcePath`, or null when there is none.
    static PictureRef Get(const std::string& resourcePath);
    static void SetExistsQuery(ExistsQuery query);
    static void ResetForTest() { SetExistsQuery(nullptr); }
};

}  // namespace qx
