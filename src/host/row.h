#pragma once

#include "host/object.h"

#include <string>
#include <string_view>

namespace rediri::host {

/// A rectangle within a row, in pixels.
struct Box {
    int x, y, width, height;
};

enum class Alignment { Left, Centre, Right };

enum class Drawing {
    /// Blended, and scaled to fit its box.
    Icon,
    Blended,
    /// Each pixel is either drawn or not.
    Masked,
};

/// A row of a list: a key that is not drawn, then texts in the list's first font and pictures.
class Row : public Face {
public:
    using Face::Face;

    static Row create(std::string_view key);

    std::string key() const;

    void addText(const Box& box, std::string_view text) const;
    void addText(const Box& box, std::string_view text, Alignment alignment) const;
    /// A picture whose file is missing is left out.
    void addPicture(const Box& box, std::string_view path, Drawing drawing) const;
};

} // namespace rediri::host
